/*
 * Produces 8-character names from an RC4-style keystream whose state is seeded once, on the first
 * getInstance, from the current seconds and microseconds as text. Each getTmpName draws 6 bytes
 * under the class mutex, which serialises changes to the shared state. The 48 bits of those bytes
 * are spelled as eight 6-bit indices into a 64-character alphabet.
 */
#include "common/tmp-name-gen.h"

#include <sys/time.h>

#include <cstdio>
#include <cstring>
#include <utility>

QMutex TmpNameGen::m_mutex;

TmpNameGen* TmpNameGen::getInstance() {
  static TmpNameGen instance;
  return &instance;
}

TmpNameGen::TmpNameGen() {
  unsigned char key[256];
  get_key(reinterpret_cast<char*>(key), sizeof(key));
  rc4_init(state_, key);
}

void TmpNameGen::get_key(char* buffer, size_t size) {
  // Zeroed first because rc4_init reads all 256 key bytes, including those past the time text.
  std::memset(buffer, 0, size);
  struct timeval now;
  gettimeofday(&now, nullptr);
  std::snprintf(buffer, size, "%lu-%lu", static_cast<unsigned long>(now.tv_sec),
                static_cast<unsigned long>(now.tv_usec));
}

void TmpNameGen::rc4_init(unsigned char* state, const unsigned char* key) {
  for (int i = 0; i < 256; ++i) state[i] = static_cast<unsigned char>(i);
  unsigned char j = 0;
  for (int i = 0; i < 256; ++i) {
    j = static_cast<unsigned char>(j + state[i] + key[i]);
    std::swap(state[i], state[j]);
  }
}

void TmpNameGen::rc4_randomize(unsigned char* state, unsigned char* out, size_t length) {
  unsigned char j = 0;
  for (size_t n = 0; n < length; ++n) {
    // i and j restart at 1 and 0 on every call; only state_ carries over between calls.
    const unsigned char i = static_cast<unsigned char>(n + 1);
    j = static_cast<unsigned char>(j + state[i]);
    std::swap(state[i], state[j]);
    out[n] = state[static_cast<unsigned char>(state[i] + state[j])];
  }
}

std::string TmpNameGen::getTmpName() {
  static const char map[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
  unsigned char bytes[6];
  {
    QMutexLocker lock(&m_mutex);
    rc4_randomize(state_, bytes, sizeof(bytes));
  }
  unsigned long long bits = 0;
  // Six bytes fill the low 48 bits; taking 6 bits at a time from the bottom fills the name from
  // its last character back, and 8 × 6 uses exactly those 48 bits.
  for (unsigned char b : bytes) bits = (bits << 8) | b;
  std::string name(8, '0');
  for (int k = 7; k >= 0; --k) {
    name[k] = map[bits & 0x3f];
    bits >>= 6;
  }
  return name;
}

std::string TmpNameGen::getTmpPath(const std::string& prefix) { return prefix + "-" + getTmpName(); }
