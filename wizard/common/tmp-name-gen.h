// Short random names: 8 characters of "0-9a-zA-Z-_" per call.
#pragma once

#include <QMutex>

#include <cstddef>
#include <string>

// Process-wide; getTmpName and getTmpPath are thread-safe.
class TmpNameGen {
 public:
  static TmpNameGen* getInstance();

  // A name that differs from every earlier one of this run (with the odds of a
  // 48-bit random draw).
  std::string getTmpName();
  // `prefix` + "-" + getTmpName().
  std::string getTmpPath(const std::string& prefix);

  // The RC4 pieces behind the names: the time as key text, the key schedule and
  // the output step. Not synchronised.
  static void get_key(char* buffer, size_t size);
  static void rc4_init(unsigned char* state, const unsigned char* key);
  static void rc4_randomize(unsigned char* state, unsigned char* out, size_t length);

  static QMutex m_mutex;

 private:
  TmpNameGen();
  unsigned char state_[256];
};
