#include "executor/executor.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "log/log.h"

extern char** environ;

namespace {

const char* const kComponent = "default_component";
const char* const kCmdRunnerTag = "cmd_runner";
constexpr int kPauseAfterFailureUs = 500 * 1000;
constexpr int kWaitPassMs = 1000;
// Large pieces keep a long listing (or a log dump) to a few passes per second.
constexpr size_t kReadChunk = 64 * 1024;

// Property-list listings and kernel-extension states are long and frequent, so
// their success lines go to a log of their own.
bool logsToCmdRunner(const std::string& command) {
  return (command.find("-plist") != std::string::npos && command.find("CRawDiskImage") == std::string::npos) ||
         command.find("kextstat") != std::string::npos;
}

std::string withoutLineBreaksAndTabs(const std::string& text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (c != '\n' && c != '\t') compact += c;
  return compact;
}

bool setNonBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL);
  return flags != -1 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) != -1;
}

void closeStream(FILE*& stream) {
  if (stream) fclose(stream);
  stream = nullptr;
}

// Outcome of one read from a child's stream.
enum class ReadOutcome { DATA, ENDED, AGAIN, FAILED };

ReadOutcome readChunk(FILE* stream, std::string& into) {
  char buffer[kReadChunk];
  ssize_t n = read(fileno(stream), buffer, sizeof(buffer));
  if (n > 0) {
    into.append(buffer, static_cast<size_t>(n));
    return ReadOutcome::DATA;
  }
  if (n == 0) return ReadOutcome::ENDED;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return ReadOutcome::AGAIN;
  return ReadOutcome::FAILED;
}

// Reads what a stopped group left in a non-blocking stream: the pipe holds at
// most a few chunks, and the bound keeps a writer that escaped the group from
// holding the caller.
void readWhatIsPending(FILE* stream, std::string& into) {
  if (!stream) return;
  for (int chunk = 0; chunk < 16 && readChunk(stream, into) == ReadOutcome::DATA; ++chunk) {
  }
}

// The exit code a shell would report: the exit status, or 128 + the signal.
int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Reaps `pid` if it has ended: true and its code in `code` (-1 when it cannot
// be waited for), false while it still runs.
bool reapIfEnded(int pid, int& code) {
  int status = 0;
  pid_t rc = waitpid(pid, &status, WNOHANG);
  if (rc == 0 || (rc < 0 && errno == EINTR)) return false;
  code = rc < 0 ? -1 : exitCodeOf(status);
  return true;
}

}  // namespace

Executor::Executor() = default;

Executor::~Executor() = default;

CmdResult Executor::executeCmd(const std::string& command, int tries, int timeoutSeconds, bool log, bool compact) {
  CmdResult result;
  const int callNumber = rand() % 1000000;
  const std::string runText = command + " 1>&1";
  const bool toCmdRunnerLog = logsToCmdRunner(command);
  if (log) LOG_INFO(kComponent, "(%06d) .-run command '%s'", callNumber, runText.c_str());

  FILE* out = nullptr;
  FILE* err = nullptr;
  int pid = -1;
  // Ends a try that cannot go on: its process group is stopped and its leader
  // reaped, so nothing of it outlives the call. With `keepWritten`, what the
  // group wrote before it was stopped is still read from the (non-blocking)
  // streams: an abort raised before the first read must not lose it.
  auto stopChild = [&](bool keepWritten) {
    if (pid > 0) terminateProccess(pid);
    if (keepWritten) {
      readWhatIsPending(out, result.output);
      readWhatIsPending(err, result.errorOutput);
    }
    closeStream(out);
    closeStream(err);
    if (pid > 0) {
      getProcessResult(pid);
      pid = -1;
    }
  };

  for (int attempt = 0; attempt < tries; ++attempt) {
    result = CmdResult();
    if (isAbort()) {
      LOG_INFO(kComponent, "cmd '%s' is abort, stop it", runText.c_str());
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    pid = -1;
    std::pair<FILE*, FILE*> streams = popen2(runText, "r", pid);
    out = streams.first;
    err = streams.second;
    if (!out || !err) {
      LOG_ERROR(kComponent, "failed to execute cmd\n");
      stopChild(false);
      break;
    }
    if (!setNonBlocking(fileno(out)) || !setNonBlocking(fileno(err))) {
      LOG_ERROR(kComponent, "Cannot set file fd to nonblocking");
      stopChild(false);
      break;
    }

    // A time-out or an abort stops the try: its group is killed and reaped.
    auto stopIfDue = [&]() {
      const auto elapsed =
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
      const bool timedOut = timeoutSeconds > 0 && elapsed > timeoutSeconds;
      if (!timedOut && !isAbort()) return false;
      LOG_INFO(kComponent, "terminate command '%s', timeout %d", runText.c_str(), timedOut ? 1 : 0);
      stopChild(true);
      return true;
    };

    bool outEnded = false;
    bool errEnded = false;
    bool stopped = false;
    while (!outEnded || !errEnded) {
      if (stopIfDue()) {
        stopped = true;
        break;
      }
      // poll rather than select: the service may hold descriptors numbered
      // beyond FD_SETSIZE.
      struct pollfd fds[2];
      nfds_t count = 0;
      int outIndex = -1;
      int errIndex = -1;
      if (!outEnded) {
        outIndex = static_cast<int>(count);
        fds[count++] = {fileno(out), POLLIN, 0};
      }
      if (!errEnded) {
        errIndex = static_cast<int>(count);
        fds[count++] = {fileno(err), POLLIN, 0};
      }
      int ready = poll(fds, count, kWaitPassMs);
      if (ready < 0) {
        if (errno == EINTR) continue;
        LOG_ERROR(kComponent, "select error while execute command, errno '%d'", errno);
        stopChild(false);
        stopped = true;
        break;
      }
      if (ready == 0) continue;

      const short readable = POLLIN | POLLHUP | POLLERR;
      bool failed = false;
      if (outIndex >= 0 && (fds[outIndex].revents & readable)) {
        ReadOutcome outcome = readChunk(out, result.output);
        if (outcome == ReadOutcome::AGAIN) continue;
        if (outcome == ReadOutcome::FAILED) failed = true;
        if (outcome == ReadOutcome::ENDED) outEnded = true;
      }
      if (!failed && errIndex >= 0 && (fds[errIndex].revents & readable)) {
        ReadOutcome outcome = readChunk(err, result.errorOutput);
        if (outcome == ReadOutcome::AGAIN) continue;
        if (outcome == ReadOutcome::FAILED) failed = true;
        if (outcome == ReadOutcome::ENDED) errEnded = true;
      }
      if (failed) {
        LOG_ERROR(kComponent, "read with error number %d", errno);
        result.code = -1;
        stopChild(false);
        stopped = true;
        break;
      }
    }
    if (stopped) break;

    closeStream(out);
    closeStream(err);
    // The shell nearly always ends with its streams; one that closed them and
    // goes on running is still bound by the time-out and the abort flag.
    for (useconds_t pauseUs = 50; !reapIfEnded(pid, result.code); pauseUs = std::min<useconds_t>(pauseUs * 2, 100000)) {
      if (stopIfDue()) {
        result.code = -1;
        stopped = true;
        break;
      }
      usleep(pauseUs);
    }
    if (stopped) break;
    pid = -1;
    if (result.code != 0) {
      if (log) {
        LOG_INFO(kComponent, "(%06d) '%s' failed return %d in '%d' try, output '%s', error_output '%s'", callNumber,
                 runText.c_str(), result.code, attempt, result.output.c_str(), result.errorOutput.c_str());
      }
      usleep(kPauseAfterFailureUs);
      continue;
    }
    if (log) {
      const std::string shown = compact ? withoutLineBreaksAndTabs(result.output) : result.output;
      if (toCmdRunnerLog) {
        LOG_TAG_INFO(kCmdRunnerTag, kComponent, "(%06d) .-command output '%s', error_output '%s'", callNumber,
                     shown.c_str(), result.errorOutput.c_str());
      } else {
        LOG_INFO(kComponent, "(%06d) .-command output '%s', error_output '%s'", callNumber, shown.c_str(),
                 result.errorOutput.c_str());
      }
    }
    break;
  }

  closeStream(out);
  closeStream(err);
  LOG_DEBUG(kComponent, "'%s' return %d \n", runText.c_str(), result.code);
  return result;
}

namespace {

// A pipe whose two ends are close-on-exec, set one by one as macOS asks. On failure
// nothing stays open and errno tells why.
int pipeCloseOnExec(int fds[2]) {
  if (pipe(fds) != 0) return -1;
  for (int i = 0; i < 2; ++i) {
    if (fcntl(fds[i], F_SETFD, FD_CLOEXEC) != 0) {
      int saved = errno;
      close(fds[0]);
      close(fds[1]);
      errno = saved;
      return -1;
    }
  }
  return 0;
}

}  // namespace

std::pair<FILE*, FILE*> Executor::popen2(const std::string& command, const std::string& mode, int& pid) {
  const bool reading = mode == "r";
  int a[2] = {-1, -1};
  int b[2] = {-1, -1};
  // Close-on-exec keeps these pipes out of children that other threads start
  // meanwhile, which would otherwise hold them open and delay end of file.
  if (pipeCloseOnExec(a) != 0) {
    LOG_ERROR(kComponent, "failed to create pipe(%d)\n", errno);
    return {nullptr, nullptr};
  }
  if (pipeCloseOnExec(b) != 0) {
    LOG_ERROR(kComponent, "failed to create pipe(%d)\n", errno);
    close(a[0]);
    close(a[1]);
    return {nullptr, nullptr};
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  if (reading) {
    posix_spawn_file_actions_adddup2(&actions, a[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, b[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_adddup2(&actions, a[0], STDIN_FILENO);
  }
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t child = -1;
  int spawnError = posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns once the shell runs in its own group, so the group
  // exists before any kill of it.
  if (spawnError != 0) {
    LOG_ERROR(kComponent, "failed to fork(%d)\n", spawnError);
    close(a[0]);
    close(a[1]);
    close(b[0]);
    close(b[1]);
    return {nullptr, nullptr};
  }
  pid = child;
  FILE* first = nullptr;
  FILE* second = nullptr;
  if (reading) {
    close(a[1]);
    close(b[1]);
    first = fdopen(a[0], "r");
    if (!first) close(a[0]);
    second = fdopen(b[0], "r");
    if (!second) close(b[0]);
  } else {
    close(a[0]);
    close(b[0]);
    close(b[1]);
    first = fdopen(a[1], "w");
    if (!first) close(a[1]);
  }
  if (!first || (reading && !second)) {
    if (first) fclose(first);
    if (second) fclose(second);
    kill(-child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return {nullptr, nullptr};
  }
  return {first, second};
}

void Executor::terminateProccess(int pid) {
  LOG_INFO(kComponent, "terminateProccess of process group %ld\n", static_cast<long>(pid));
  // Group 0 would be this process's own group and -1 every process it may signal.
  if (pid <= 1) {
    LOG_ERROR(kComponent, "failed to kill SIGTERM [%d], err[%d]", pid, EINVAL);
    return;
  }
  if (kill(-pid, SIGTERM) != 0) {
    LOG_ERROR(kComponent, "failed to kill SIGTERM [%d], err[%d]", pid, errno);
    return;
  }
  // The group gets no grace time, and a leader that ended on SIGTERM says
  // nothing of the rest of its group: whatever is left of it, a member that
  // ignores SIGTERM included, is killed. The leader stays for getProcessResult.
  kill(-pid, SIGKILL);
}

int Executor::getProcessResult(int pid) {
  int status = 0;
  pid_t rc;
  do {
    rc = waitpid(pid, &status, 0);
  } while (rc < 0 && errno == EINTR);
  if (rc < 0) return -1;
  return exitCodeOf(status);
}

bool Executor::isAbort() {
  std::lock_guard<std::mutex> lock(mutex_);
  return abort_;
}

void Executor::setAbort(bool abort) {
  std::lock_guard<std::mutex> lock(mutex_);
  abort_ = abort;
}

void Executor::init() {
  std::lock_guard<std::mutex> lock(mutex_);
  abort_ = false;
}
