// A folder of scripted stand-ins for asr, diskutil and log, put first on PATH.
// asr prints the file named by FAKE_ASR_OUTPUT, waits FAKE_ASR_SLEEP seconds
// and exits with FAKE_ASR_EXIT; log prints FAKE_LOG_OUTPUT and records that
// it ran in FAKE_LOG_RAN.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temp-dir.h"

namespace asrtest {

class FakeTools {
 public:
  FakeTools() : dir_("asr-tools") {
    write("asr",
          "#!/bin/sh\n"
          "[ -n \"$FAKE_ASR_OUTPUT\" ] && cat \"$FAKE_ASR_OUTPUT\"\n"
          "[ -n \"$FAKE_ASR_SLEEP\" ] && sleep \"$FAKE_ASR_SLEEP\"\n"
          "exit ${FAKE_ASR_EXIT:-0}\n");
    write("diskutil", "#!/bin/sh\nexit 0\n");
    write("log",
          "#!/bin/sh\n"
          "[ -n \"$FAKE_LOG_RAN\" ] && echo ran >> \"$FAKE_LOG_RAN\"\n"
          "[ -n \"$FAKE_LOG_OUTPUT\" ] && cat \"$FAKE_LOG_OUTPUT\"\n"
          "exit ${FAKE_LOG_EXIT:-0}\n");
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (dir_.path() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  }
  // Writes `text` to a file of the folder and returns its path.
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = dir_ / name;
    std::ofstream(path) << text;
    return path;
  }
  std::string path(const std::string& name) const { return dir_ / name; }

 private:
  void write(const std::string& name, const std::string& text) {
    const std::string path = file(name, text);
    ::chmod(path.c_str(), 0755);
  }
  TempDir dir_;
};

}  // namespace asrtest
