/*
 * Checks mkPath, which creates every missing folder along a path with exactly the given mode,
 * whatever the umask. It leaves folders that already exist as they are, returns 0 or -1, and logs
 * failures. The threaded tests require that files made meanwhile by other threads keep the process
 * umask, and that several callers racing on one path all succeed. The helpers read modes with
 * lstat, and UmaskScope restores the umask after each test.
 */
#include "utility/path-utils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

mode_t modeOf(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

bool isDir(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

mode_t currentUmask() {
  // The umask can be read only by setting it, so it is set to 0 and put back at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Sets a umask for the test's life and puts the old one back.
class UmaskScope {
 public:
  // old_ takes the mask that umask returns, which is the previous one.
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(MkPath, CreatesEveryMissingFolderWithExactModeDespiteUmask) {
  TempDir dir("path-utils-test");
  UmaskScope mask(027);
  struct Case {
    std::string leaf;
    unsigned short mode;
  } cases[] = {{"a/b/c", 0755}, {"w/x", 0777}, {"p/q", 0700}, {"log", kLogFolderMode}};
  for (const Case& c : cases) {
    std::string path = dir / c.leaf;
    ASSERT_EQ(mkPath(path, c.mode), 0) << path;
    EXPECT_TRUE(isDir(path));
    // Every folder the call made, parents included, carries the mode.
    for (std::string p = path; p != dir.path(); p = p.substr(0, p.rfind('/')))
      EXPECT_EQ(modeOf(p), c.mode) << p;
  }
  // mkPath must leave the process umask as it found it.
  EXPECT_EQ(currentUmask(), 027);
}

TEST(MkPath, ExistingFoldersAreLeftAsTheyAre) {
  TempDir dir("path-utils-test");
  ASSERT_EQ(::mkdir((dir / "keep").c_str(), 0700), 0);
  // An existing folder keeps 0700 even when 0777 is asked for, and it still keeps 0700 after a
  // child is made under it.
  ASSERT_EQ(mkPath(dir / "keep", 0777), 0);
  EXPECT_EQ(modeOf(dir / "keep"), 0700u);
  ASSERT_EQ(mkPath(dir / "keep/new", 0750), 0);
  EXPECT_EQ(modeOf(dir / "keep"), 0700u);
  EXPECT_EQ(modeOf(dir / "keep/new"), 0750u);
  // Repeated and trailing slashes are accepted, and the existing leaf keeps its 0750.
  EXPECT_EQ(mkPath(dir.path() + "//keep///new/", 0777), 0);
  EXPECT_EQ(modeOf(dir / "keep/new"), 0750u);
  // The empty path and the root both count as done.
  EXPECT_EQ(mkPath("", 0755), 0);
  EXPECT_EQ(mkPath("/", 0755), 0);
}

TEST(MkPath, RelativePathCreatesItsFirstFolderToo) {
  TempDir dir("path-utils-test");
  char old[4096];
  ASSERT_NE(::getcwd(old, sizeof(old)), nullptr);
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  // A relative path with no slash must still be made. The results are stored and the working
  // folder restored before any check, so a failed check cannot leave the process elsewhere.
  int single = mkPath("only", 0755);
  int nested = mkPath("top/sub", 0755);
  ASSERT_EQ(::chdir(old), 0);
  EXPECT_EQ(single, 0);
  EXPECT_TRUE(isDir(dir / "only"));
  EXPECT_EQ(nested, 0);
  EXPECT_TRUE(isDir(dir / "top/sub"));
}

TEST(MkPath, FailuresReturnMinusOneAndKeepTheUmask) {
  TempDir dir("path-utils-test");
  UmaskScope mask(022);
  ASSERT_EQ(::close(::open((dir / "file").c_str(), O_CREAT | O_WRONLY, 0644)), 0);
  ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);

  kit::testing::LogCapture log;
  // A component that is a file cannot be examined as a folder: logged.
  EXPECT_EQ(mkPath(dir / "file/sub", 0755), -1);
  // The error is ENOTDIR, logged once with the full path at level 3 under "utility_debug".
  EXPECT_EQ(log.count("access path '" + dir.path() + "/file/sub' fail, errno " + std::to_string(ENOTDIR)), 1u);
  EXPECT_EQ(log.lines().at(0).level, 3);
  EXPECT_EQ(log.lines().at(0).component, "utility_debug");
  // A dangling link reads as missing, yet mkdir fails on it.
  EXPECT_EQ(mkPath(dir / "dangling/sub", 0755), -1);
  EXPECT_EQ(currentUmask(), 022);
  // Folders made before the failure stay.
  ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "made-dangling").c_str()), 0);
  // "made" and "made/x" are created before the dangling link stops the walk, and they are not
  // removed.
  EXPECT_EQ(mkPath(dir / "made/x/../../made-dangling/y", 0755), -1);
  EXPECT_TRUE(isDir(dir / "made/x"));
}

// Files that other threads create while folders are being made must keep the
// process umask: the folders get their mode without the umask ever changing.
TEST(MkPath, NeverWidensFilesOtherThreadsCreate) {
  // Under umask 022 a file opened with 0666 becomes 0644, so any other mode shows the mask was
  // changed while files were being created.
  TempDir dir("path-utils-test");
  UmaskScope mask(022);
  std::atomic<bool> done{false};
  std::atomic<int> widened{0};
  std::thread creator([&] {
    for (int i = 0; !done.load(); ++i) {
      std::string path = dir / ("f" + std::to_string(i % 64));
      int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
      // The name is still held from an earlier pass, so this round is skipped.
      if (fd < 0) continue;
      struct stat st;
      if (::fstat(fd, &st) == 0 && (st.st_mode & 0777) != 0644) ++widened;
      ::close(fd);
      ::unlink(path.c_str());
    }
  });
  // A mode of 0777 would need a zero umask if the folders took their mode from the mask.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(mkPath(dir / ("d" + std::to_string(i) + "/a/b/c"), 0777), 0);
  done = true;
  creator.join();
  EXPECT_EQ(widened.load(), 0);
  EXPECT_EQ(modeOf(dir / "d299/a/b/c"), 0777u);
}

TEST(MkPath, SeveralThreadsMakingTheSamePathAllSucceed) {
  TempDir dir("path-utils-test");
  for (int round = 0; round < 20; ++round) {
    std::string path = dir / ("r" + std::to_string(round) + "/a/b/c/d");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([&] {
        // Four threads create the same chain at once, so a folder may appear between one thread's
        // check and its mkdir, and that must not count as a failure.
        if (mkPath(path, 0755) != 0) ++failures;
      });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0) << path;
    EXPECT_TRUE(isDir(path));
  }
}

}  // namespace
