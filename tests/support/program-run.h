// Runs a program of the build as a whole, as a user would from a shell, and
// collects what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit on its own
  std::string out;
};

// Runs `words` (the program first), each passed as one word whatever it holds.
// Standard error is dropped, or collected with standard output when
// `withStderr`.
inline ProgramRun runProgram(const std::vector<std::string>& words, bool withStderr) {
  std::string command;
  for (const std::string& word : words) {
    command += command.empty() ? "'" : " '";
    for (char c : word) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "'";
  }
  command += withStderr ? " 2>&1" : " 2>/dev/null";
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
