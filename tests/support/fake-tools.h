// Small shell scripts standing in for macOS tools (scutil, ifconfig, sysctl,
// ...), put first on PATH for as long as a FakeTools lives, so that code that
// starts a tool by name through popen or the executor reads a fixture output.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/support/temp-dir.h"

class FakeTools {
 public:
  FakeTools() {
    const char* path = getenv("PATH");
    hadPath_ = path != nullptr;
    if (path) oldPath_ = path;
    setenv("PATH", (dir_.path() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeTools() {
    if (hadPath_)
      setenv("PATH", oldPath_.c_str(), 1);
    else
      unsetenv("PATH");
  }
  FakeTools(const FakeTools&) = delete;
  FakeTools& operator=(const FakeTools&) = delete;

  // A tool `name` whose body is the shell script `body` (its arguments in "$@").
  void add(const std::string& name, const std::string& body) {
    std::string file = dir_ / name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    chmod(file.c_str(), 0755);
  }
  // A tool that prints the file `outputPath` and exits with `status`.
  void addPrinting(const std::string& name, const std::string& outputPath, int status = 0) {
    add(name, "cat '" + outputPath + "'\nexit " + std::to_string(status));
  }
  // A file in the tools' folder with `content`; returns its path.
  std::string writeFile(const std::string& name, const std::string& content) {
    std::string file = dir_ / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  TempDir dir_{"fake-tools"};
  std::string oldPath_;
  bool hadPath_ = false;
};
