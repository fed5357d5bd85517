// Cost of a command run through Executor against a bare posix_spawn + waitpid
// of the same shell line, and the rate at which a large standard output is read.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "executor/executor.h"

extern char** environ;

namespace {

constexpr size_t kLargeOutput = 50u * 1024 * 1024;
const std::string kLargeCommand = "head -c " + std::to_string(kLargeOutput) + " /dev/zero";

void BM_ExecutorTrue(benchmark::State& state) {
  Executor executor;
  for (auto _ : state) {
    CmdResult r = executor.executeCmd("true", 1, 0, false);
    if (r.code != 0) state.SkipWithError("command failed");
  }
}
BENCHMARK(BM_ExecutorTrue)->Unit(benchmark::kMicrosecond);

// The same shell line, started and awaited with nothing else around it.
void BM_PosixSpawnTrue(benchmark::State& state) {
  const char* argv[] = {"sh", "-c", "true 1>&1", nullptr};
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("spawn failed");
      break;
    }
    int status;
    waitpid(pid, &status, 0);
  }
}
BENCHMARK(BM_PosixSpawnTrue)->Unit(benchmark::kMicrosecond);

void BM_ExecutorRead50MB(benchmark::State& state) {
  Executor executor;
  for (auto _ : state) {
    CmdResult r = executor.executeCmd(kLargeCommand, 1, 0, false);
    if (r.code != 0 || r.output.size() != kLargeOutput) state.SkipWithError("short output");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kLargeOutput);
}
BENCHMARK(BM_ExecutorRead50MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reference: a spawned child's output read through a pipe in 64 KiB reads.
void BM_PosixSpawnRead50MB(benchmark::State& state) {
  const char* argv[] = {"sh", "-c", kLargeCommand.c_str(), nullptr};
  for (auto _ : state) {
    std::string output;  // fresh each time, as a command result is
    int fds[2];
    if (pipe(fds) != 0) break;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid;
    posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buffer[65536];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof(buffer))) > 0) output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status;
    waitpid(pid, &status, 0);
    if (output.size() != kLargeOutput) state.SkipWithError("short output");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kLargeOutput);
}
BENCHMARK(BM_PosixSpawnRead50MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
