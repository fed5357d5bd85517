/*
 * Exercises cross-process file locking: FileLock against a second forked process,
 * LockBase::TryLockFor retry timing through a counting stub, and LockGuard with and without a time
 * limit. OtherProcess keeps a forked child holding the lock and steers it over two pipes, so a
 * test knows exactly when the other side holds or releases it. tryLockInOtherProcess reports a
 * single TryLock made from a fresh process through its exit status. Timing checks are lower bounds
 * only, on the steady clock, so a slow machine can pass them.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cross-utils/lock/file-lock.h"
#include "cross-utils/lock/lock-base.h"
#include "cross-utils/lock/lock-guard.h"
#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

extern char** environ;

namespace {

using zadedodidiz::lock::FileLock;
using zadedodidiz::lock::LockBase;
using zadedodidiz::lock::LockGuard;
using Clock = std::chrono::steady_clock;

// Whole milliseconds, truncated toward zero, so a bound such as >= 5 compares against the floored
// value.
long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Each test gets its own temporary folder. path_ names a lock file that does not exist yet, and
// TearDown fails the test if the folder cannot be removed.
class LockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    path_ = dir_ / "backup.lock";
  }
  void TearDown() override { ASSERT_TRUE(dir_.remove()); }

  TempDir dir_{"lock-test"};
  std::string path_;
};

// Another process that holds the lock file until told otherwise. Commands on
// its pipe: 'u' announces the release on the reply pipe, after `delayMs`, and
// only then unlocks; 'q' ends it (closing the file).
class OtherProcess {
 public:
  // If either pipe fails, pid_ stays -1 and locked_ false, so locked() reports the failure and
  // finish() returns -1. The parent blocks on the reply pipe until the child writes 'L', so a
  // constructed object whose locked() is true already holds the lock.
  explicit OtherProcess(const std::string& path, int delayMs = 0) {
    int toChild[2], toParent[2];
    if (pipe(toChild) != 0 || pipe(toParent) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(toChild[1]);
      close(toParent[0]);
      // Stays 0 unless Unlock fails (13). Exits 10 to 12 mark a failed Lock or a failed reply
      // write.
      int status = 0;
      {
        // Scoped so the FileLock is destroyed before _exit, which runs no destructors.
        FileLock lock(path);
        if (lock.Lock() != 0) _exit(10);
        if (write(toParent[1], "L", 1) != 1) _exit(11);
        char command = 0;
        // A read of 0 bytes (the parent closed its end) also ends the loop, so the child cannot
        // outlive the parent's pipe.
        while (read(toChild[0], &command, 1) == 1 && command != 'q') {
          if (command == 'u') {
            usleep(delayMs * 1000);
            // The announcement is written before Unlock, so whoever acquires the lock next must
            // already find 'u' waiting.
            if (write(toParent[1], "u", 1) != 1) _exit(12);
            if (lock.Unlock() != 0) status = 13;
          }
        }
      }
      _exit(status);
    }
    close(toChild[0]);
    close(toParent[1]);
    commands_ = toChild[1];
    replies_ = toParent[0];
    char ready = 0;
    locked_ = read(replies_, &ready, 1) == 1 && ready == 'L';
  }
  ~OtherProcess() { finish(); }

  bool locked() const { return locked_; }
  void send(char command) { ASSERT_EQ(write(commands_, &command, 1), 1); }
  // The reply byte if one is already waiting, else 0.
  char pendingReply() {
    // O_NONBLOCK is set only for this read, so an empty pipe gives -1 instead of a wait. The old
    // flags are restored afterwards.
    int flags = fcntl(replies_, F_GETFL);
    fcntl(replies_, F_SETFL, flags | O_NONBLOCK);
    char c = 0;
    if (read(replies_, &c, 1) != 1) c = 0;
    fcntl(replies_, F_SETFL, flags);
    return c;
  }
  // Exit status of the process.
  int finish() {
    if (pid_ <= 0) return -1;
    char q = 'q';
    // A failed write is tolerated, because closing commands_ next also ends the child's read loop.
    if (write(commands_, &q, 1) != 1) {
    }
    close(commands_);
    close(replies_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int commands_ = -1;
  int replies_ = -1;
  bool locked_ = false;
};

// Result of one TryLock() in a fresh process: 0 or -1.
int tryLockInOtherProcess(const std::string& path) {
  // The child's exit status carries the result. A child that does not exit normally also counts as
  // -1.
  pid_t pid = fork();
  if (pid == 0) {
    FileLock lock(path);
    _exit(lock.TryLock() == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

// A lock that fails a set number of tries and counts them.
class CountingLock : public LockBase {
 public:
  // TryLock fails for the first `failures` calls and succeeds after that. Lock and Unlock always
  // succeed, so TryLockFor's retries can be counted without a real lock.
  explicit CountingLock(int failures) : failures_(failures) {}
  int Lock() override { return 0; }
  int TryLock() override { return ++tries_ > failures_ ? 0 : -1; }
  int Unlock() override { return 0; }
  int tries() const { return tries_; }

 private:
  int failures_;
  int tries_ = 0;
};

TEST(LockBase, TryLockForTriesOnceAndThenEveryFiveMilliseconds) {
  struct Case {
    int timeMs;
    int tries;
  } cases[] = {{1, 1}, {4, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {1000, 200}};
  for (const Case& c : cases) {
    CountingLock lock(1 << 30);
    Clock::time_point start = Clock::now();
    EXPECT_EQ(lock.TryLockFor(c.timeMs), -1) << c.timeMs;
    EXPECT_EQ(lock.tries(), c.tries) << c.timeMs;
    EXPECT_GE(msSince(start), c.tries * 5) << c.timeMs;
  }
}

TEST(LockBase, TryLockForStopsAtTheFirstSuccess) {
  // Two failures, then the third try succeeds and ends the loop.
  CountingLock lock(2);
  EXPECT_EQ(lock.TryLockFor(1000), 0);
  EXPECT_EQ(lock.tries(), 3);
}

#ifndef NDEBUG
// The assertion exists only without NDEBUG. The "threadsafe" style runs the dying statement in a
// fresh run of the test binary, and the expected text is the asserted expression.
TEST(LockBaseDeathTest, TryLockForRejectsALimitBelowOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CountingLock lock(0);
  EXPECT_DEATH(lock.TryLockFor(0), "time_ms > 0");
}
#endif

TEST_F(LockTest, CreatesTheFileWithMode0600AndNeverChangesIt) {
  // With umask 022, a file created as 0666 would end up 0644, so 0600 shows that the mode is set
  // at creation. The umask is restored before any assertion can return early.
  mode_t old = umask(022);
  {
    FileLock lock(path_);
    EXPECT_EQ(lock.Lock(), 0);
    EXPECT_EQ(lock.Unlock(), 0);
  }
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The written content must survive a later open and lock, which shows the file is not truncated.
  std::ofstream(path_) << "keep";
  {
    FileLock lock(path_);
    LockGuard guard(lock, 100);
    EXPECT_TRUE(guard.isLocked());
  }
  EXPECT_EQ(readFileBytes(path_), "keep");
}

TEST_F(LockTest, SecondObjectInTheSameProcessIsExcludedButTheHolderMayRelock) {
  kit::testing::LogCapture log;
  // Two objects on one path in one process still exclude each other, while the holder may call
  // TryLock or Lock again without an error being logged.
  FileLock first(path_);
  FileLock second(path_);
  ASSERT_EQ(first.Lock(), 0);
  EXPECT_EQ(second.TryLock(), -1);
  EXPECT_EQ(first.TryLock(), 0);
  EXPECT_EQ(first.Lock(), 0);
  EXPECT_FALSE(log.contains("Failed to flock"));  // a held lock is no error

  ASSERT_EQ(first.Unlock(), 0);
  EXPECT_EQ(second.TryLock(), 0);
  EXPECT_EQ(first.TryLock(), -1);
}

TEST_F(LockTest, TimedGuardFailsAfterItsLimitWhileAnotherProcessHoldsTheLock) {
  OtherProcess other(path_);
  ASSERT_TRUE(other.locked());
  FileLock lock(path_);
  // A failing guard waits at least max(limit, 5) ms, because a single try already takes 5 ms.
  for (int limit : {1, 5, 120}) {
    Clock::time_point start = Clock::now();
    LockGuard guard(lock, limit);
    EXPECT_FALSE(guard.isLocked()) << limit;
    EXPECT_GE(msSince(start), limit < 5 ? 5 : limit) << limit;
  }
  other.send('u');
  LockGuard guard(lock, 2000);
  EXPECT_TRUE(guard.isLocked());
  EXPECT_EQ(tryLockInOtherProcess(path_), -1);
}

TEST_F(LockTest, UnlimitedGuardBlocksUntilTheOtherProcessReleases) {
  // With a 300 ms release delay, the 250 ms bound leaves margin for the moment at which 'u' is
  // sent.
  OtherProcess other(path_, 300);
  ASSERT_TRUE(other.locked());
  FileLock lock(path_);
  other.send('u');
  Clock::time_point start = Clock::now();
  {
    LockGuard guard(lock, -1);
    ASSERT_TRUE(guard.isLocked());
    // The other process announces its release before unlocking, so the
    // announcement must already be there.
    EXPECT_EQ(other.pendingReply(), 'u');
    EXPECT_GE(msSince(start), 250);
    EXPECT_EQ(tryLockInOtherProcess(path_), -1);
  }
  EXPECT_EQ(tryLockInOtherProcess(path_), 0);  // the guard released it
  EXPECT_EQ(other.finish(), 0);
}

TEST_F(LockTest, DestroyingTheHolderReleasesTheLockForOtherProcesses) {
  // The FileLock is destroyed without Unlock, yet other processes can then lock, and the lock file
  // stays on disk.
  auto lock = std::make_unique<FileLock>(path_);
  ASSERT_EQ(lock->Lock(), 0);
  EXPECT_EQ(tryLockInOtherProcess(path_), -1);
  lock.reset();
  EXPECT_EQ(tryLockInOtherProcess(path_), 0);
  EXPECT_TRUE(std::filesystem::exists(path_));
}

TEST_F(LockTest, ProgramsStartedByTheHolderDoNotKeepTheLock) {
  auto lock = std::make_unique<FileLock>(path_);
  ASSERT_EQ(lock->Lock(), 0);
  pid_t child = 0;
  char sleepArg[] = "sleep";
  char duration[] = "30";
  char* argv[] = {sleepArg, duration, nullptr};
  // sleep outlives the holder. The TryLock below succeeding shows that the spawned program does
  // not keep the lock held. The child is killed and reaped afterwards.
  ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
  lock.reset();
  FileLock other(path_);
  EXPECT_EQ(other.TryLock(), 0);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST_F(LockTest, MissingFolderFailsEveryOperationAndTheGuardAfterItsLimit) {
  kit::testing::LogCapture log;
  std::string path = dir_ / "missing/backup.lock";
  FileLock lock(path);
  // errno 2 is ENOENT, logged once when the lock file cannot be opened.
  EXPECT_TRUE(log.contains("cannot open lock file(" + path + "), errno: 2, strerror: No such file or directory"));
  EXPECT_EQ(lock.Lock(), -1);
  EXPECT_EQ(lock.Unlock(), -1);

  // The expected 22 lines are one each from Lock and Unlock above, plus ceil(100 / 5) = 20 failed
  // tries by the guard.
  Clock::time_point start = Clock::now();
  {
    LockGuard guard(lock, 100);
    EXPECT_FALSE(guard.isLocked());
  }
  EXPECT_GE(msSince(start), 100);
  EXPECT_EQ(log.count("File descriptor is invalid"), 2u + 20u);  // no Unlock() by the guard
  for (const kit::testing::LogLine& line : log.lines()) {
    EXPECT_EQ(line.level, 3);
    EXPECT_EQ(line.component, "default_component");
  }
}

TEST_F(LockTest, RefusesASymbolicLinkInPlaceOfTheLockFile) {
  struct Case {
    const char* name;
    bool targetExists;
  } cases[] = {{"dangling", false}, {"to-file", true}};
  // Whether the symbolic link dangles or points at a file, opening fails with ELOOP. A missing
  // target is not created, and an existing one keeps its content.
  for (const Case& c : cases) {
    std::string target = dir_.path() + "/target-" + c.name;
    std::string link = dir_.path() + "/link-" + c.name;
    if (c.targetExists) std::ofstream(target) << "victim";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);

    kit::testing::LogCapture log;
    FileLock lock(link);
    LockGuard guard(lock, 5);
    EXPECT_FALSE(guard.isLocked()) << c.name;
    EXPECT_TRUE(log.contains("cannot open lock file(" + link + "), errno: " + std::to_string(ELOOP))) << c.name;
    EXPECT_EQ(std::filesystem::exists(target), c.targetExists) << c.name;
    if (c.targetExists) {
      EXPECT_EQ(readFileBytes(target), "victim");
    }
  }
}

}  // namespace
