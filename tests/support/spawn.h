// Starts a program from a test that may run threads of its own (servers,
// pools). Everything the child needs is built before it exists: between fork
// and exec a child may only call async-signal-safe functions, and an
// allocation there can wait for ever on a lock another thread held at the fork.
#pragma once

#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

// Starts `program` with the arguments `args` (argv[0] first) and this
// process's environment with `env` set over it; with `stdoutFd` >= 0 the
// child's standard output is that descriptor, and with `stderrFd` >= 0 its
// standard error. The child's pid, or -1 when it cannot be started.
inline pid_t spawnProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::map<std::string, std::string>& env = {}, int stdoutFd = -1,
                          int stderrFd = -1) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals == nullptr || env.count(std::string(*entry, static_cast<size_t>(equals - *entry))) == 0) entries.emplace_back(*entry);
  }
  for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings = args;
  std::vector<char*> argv;
  for (std::string& arg : argStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  if (stderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}
