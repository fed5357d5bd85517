/*
 * Runs a shell command through the Executor and passes its standard output and standard error to
 * caller hooks while the child runs. Both pipes are polled with select, and the abort hook is
 * tested on each pass. readPiece does one non-blocking read and classifies it. runFollowedCommand
 * loops until both pipes report end of file and then takes the child's status; on every other way
 * out it stops and reaps the child itself.
 */
#include "mac-utils/log-cmd-runner/followed-command.h"

#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "executor/executor.h"
#include "log/log.h"

namespace {

constexpr size_t kReadBytes = 1023;

// Adds O_NONBLOCK to the descriptor's existing flags; false if either fcntl call fails.
bool setNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) >= 0;
}

enum class ReadOutcome { kData, kEnd, kAgain, kFailed };

// One read of at most kReadBytes from `fd` into `text`.
ReadOutcome readPiece(int fd, std::string& text) {
  char buffer[kReadBytes + 1];
  const ssize_t got = ::read(fd, buffer, kReadBytes);
  // EAGAIN and EINTR mean nothing to read yet, so the caller simply waits for the next pass.
  if (got < 0) return (errno == EAGAIN || errno == EINTR) ? ReadOutcome::kAgain : ReadOutcome::kFailed;
  if (got == 0) return ReadOutcome::kEnd;
  text.assign(buffer, static_cast<size_t>(got));
  return ReadOutcome::kData;
}

}  // namespace

int runFollowedCommand(Executor& executor, const std::string& command, const FollowedCommandHooks& hooks) {
  int pid = -1;
  auto streams = executor.popen2(command, "r", pid);
  FILE* out = streams.first;
  FILE* err = streams.second;
  if (out == nullptr || err == nullptr) {
    LOG_ERROR(hooks.component, "failed to execute cmd\n");
    if (out != nullptr) std::fclose(out);
    if (err != nullptr) std::fclose(err);
    // One stream may be missing while the child still started, so a positive pid is stopped and
    // reaped here too.
    if (pid > 0) {
      executor.terminateProccess(pid);
      executor.getProcessResult(pid);
    }
    return -1;
  }
  const int outFd = ::fileno(out);
  const int errFd = ::fileno(err);
  int result = -1;
  // Stays true on each exit where the child has not been reaped yet: a failed non-blocking switch,
  // a select error or a read error.
  bool stopChild = true;
  if (!setNonBlocking(outFd) || !setNonBlocking(errFd)) {
    LOG_ERROR(hooks.component, "Cannot set file fd to nonblocking\n");
  } else {
    bool outEnded = false;
    bool errEnded = false;
    for (;;) {
      if (outEnded && errEnded) {
        result = executor.getProcessResult(pid);
        stopChild = false;
        break;
      }
      if (hooks.isAbort && hooks.isAbort()) {
        // On abort the child is stopped and reaped before onAbort runs, and the result stays -1.
        executor.terminateProccess(pid);
        executor.getProcessResult(pid);
        stopChild = false;
        if (hooks.onAbort) hooks.onAbort();
        break;
      }
      fd_set readable;
      FD_ZERO(&readable);
      if (!outEnded) FD_SET(outFd, &readable);
      if (!errEnded) FD_SET(errFd, &readable);
      // The one-second timeout bounds how long an abort waits to be noticed; on a timeout no
      // descriptor is set, so the pass only rechecks end and abort.
      timeval wait{1, 0};
      const int ready = ::select((outFd > errFd ? outFd : errFd) + 1, &readable, nullptr, nullptr, &wait);
      if (ready < 0) {
        if (errno == EINTR) continue;
        LOG_ERROR(hooks.component, "select error while execute command, errno '%d'\n", errno);
        break;
      }
      bool failed = false;
      std::string piece;
      if (!outEnded && FD_ISSET(outFd, &readable)) {
        const ReadOutcome outcome = readPiece(outFd, piece);
        if (outcome == ReadOutcome::kFailed) {
          LOG_ERROR(hooks.component, "read with error number %d\n", errno);
          failed = true;
        } else if (outcome == ReadOutcome::kEnd) {
          outEnded = true;
        } else if (outcome == ReadOutcome::kData && hooks.onOutput) {
          hooks.onOutput(piece);
        }
      }
      // After a failed stdout read the stderr read is skipped and the loop ends on this pass.
      if (!failed && !errEnded && FD_ISSET(errFd, &readable)) {
        const ReadOutcome outcome = readPiece(errFd, piece);
        if (outcome == ReadOutcome::kFailed) {
          LOG_ERROR(hooks.component, "read with error number %d\n", errno);
          failed = true;
        } else if (outcome == ReadOutcome::kEnd) {
          errEnded = true;
        } else if (outcome == ReadOutcome::kData && hooks.onError) {
          hooks.onError(piece);
        }
      }
      if (failed) break;
    }
  }
  // A loop that gave up on the child's output stops and reaps the child, so
  // it neither runs on unwatched nor stays a zombie.
  if (stopChild) {
    executor.terminateProccess(pid);
    executor.getProcessResult(pid);
  }
  std::fclose(out);
  std::fclose(err);
  return result;
}
