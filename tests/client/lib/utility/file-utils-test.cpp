/*
 * Checks the file helpers on a real temporary folder. copyFile copies trees and single files, and
 * the tests check contents, modes, symbolic links and extended attributes, refusal to copy onto
 * its own source, and logged failures. rmDir, rmDirContents, renameToOld and SetFdCloexecFlag are
 * covered as well. writeFile fixes modes with chmod after writing. exists and modeOf use lstat, so
 * links are never followed. makeTree builds a tree whose entries each have a distinct mode, and
 * LogCapture collects the log lines the helpers emit.
 */
#include "utility/file-utils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

// The stream closes at the end of the inner block, and chmod then sets the exact mode, whatever
// the umask.
void writeFile(const std::string& path, const std::string& content, mode_t mode = 0644) {
  { std::ofstream(path, std::ios::binary) << content; }
  ::chmod(path.c_str(), mode);
}

bool exists(const std::string& path) {
  struct stat st;
  // lstat reports the link itself, so a dangling link still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

mode_t modeOf(const std::string& path) {
  struct stat st;
  // Only the permission and special bits are kept, and a missing path gives 0.
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::string bigContent() {
  // The content is built the same way on every call, so the copy can be compared with a second
  // call. It is at least 300000 bytes.
  std::string content;
  for (int i = 0; content.size() < 300000; ++i) content += std::to_string(i * 7919) + ",";
  return content;
}

// A small bundle-like tree: folders, an executable, a private file, a link.
void makeTree(const std::string& root) {
  // A failed ASSERT here returns only from makeTree and not from the calling test.
  ASSERT_EQ(::mkdir(root.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((root + "/Contents").c_str(), 0750), 0);
  ASSERT_EQ(::mkdir((root + "/Contents/MacOS").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((root + "/Contents/Empty").c_str(), 0700), 0);
  writeFile(root + "/Contents/Info.plist", "<plist/>", 0644);
  writeFile(root + "/Contents/MacOS/driver", bigContent(), 0755);
  writeFile(root + "/Contents/secret", "s", 0600);
  ASSERT_EQ(::symlink("MacOS/driver", (root + "/Contents/current").c_str()), 0);
}

TEST(CopyFile, CopiesTreeWithContentsModesAndLinks) {
  TempDir dir("file-utils-test");
  makeTree(dir / "src.kext");
  ASSERT_EQ(copyFile(dir / "src.kext", dir / "dst.kext", false), 0);

  EXPECT_EQ(readFileBytes(dir / "dst.kext/Contents/MacOS/driver"), bigContent());
  EXPECT_EQ(readFileBytes(dir / "dst.kext/Contents/Info.plist"), "<plist/>");
  struct Case {
    std::string path;
    mode_t mode;
  } modes[] = {{"dst.kext", 0755},
               {"dst.kext/Contents", 0750},
               {"dst.kext/Contents/Empty", 0700},
               {"dst.kext/Contents/MacOS/driver", 0755},
               {"dst.kext/Contents/secret", 0600}};
  // The folders (0750, 0700) and the files (0755, 0600) each carry a different mode, so any mode
  // lost in the copy shows.
  for (const Case& c : modes) EXPECT_EQ(modeOf(dir / c.path), c.mode) << c.path;
  char target[64] = {0};
  // readlink does not add a terminator, so the buffer starts zeroed and one byte is held back.
  ASSERT_GT(::readlink((dir / "dst.kext/Contents/current").c_str(), target, sizeof(target) - 1), 0);
  EXPECT_STREQ(target, "MacOS/driver");
}

TEST(CopyFile, SingleFileOverwritesAndKeepsExtendedAttributes) {
  TempDir dir("file-utils-test");
  writeFile(dir / "a", "new content", 0640);
  writeFile(dir / "b", "old and longer content", 0644);
  // The attribute is checked only if the filesystem accepted it, since setxattr can fail on some
  // filesystems.
  bool xattrs = ::setxattr((dir / "a").c_str(), "user.origin", "server", 6, 0) == 0;
  // The target is longer than the source, so the copy must also shorten it.
  ASSERT_EQ(copyFile(dir / "a", dir / "b", true), 0);
  EXPECT_EQ(readFileBytes(dir / "b"), "new content");
  EXPECT_EQ(modeOf(dir / "b"), 0640u);
  if (xattrs) {
    char value[16] = {0};
    EXPECT_EQ(::getxattr((dir / "b").c_str(), "user.origin", value, sizeof(value)), 6);
    EXPECT_STREQ(value, "server");
  }
}

TEST(CopyFile, NeverDestroysItsSource) {
  TempDir dir("file-utils-test");
  writeFile(dir / "f", "precious");
  // The hard link names the same file. Copying onto it, as onto the path itself, must fail with -1
  // and log, leaving the content intact.
  ASSERT_EQ(::link((dir / "f").c_str(), (dir / "hard").c_str()), 0);
  kit::testing::LogCapture log;
  EXPECT_EQ(copyFile(dir / "f", dir / "f", false), -1);
  EXPECT_EQ(copyFile(dir / "f", dir / "hard", false), -1);
  EXPECT_EQ(readFileBytes(dir / "f"), "precious");
  // Each refused copy logs one line that starts with this text, which makes two in all.
  EXPECT_EQ(log.count("cannot do fscopy from '" + dir.path() + "/f'"), 2u);

  // A folder copied into itself ends instead of nesting without end.
  makeTree(dir / "tree");
  // Copying a folder into its own subfolder returns 0, and the copy holds the tree one level deep
  // only.
  EXPECT_EQ(copyFile(dir / "tree", dir / "tree/inner", false), 0);
  EXPECT_EQ(readFileBytes(dir / "tree/inner/Contents/Info.plist"), "<plist/>");
  EXPECT_FALSE(exists(dir / "tree/inner/inner"));
}

TEST(CopyFile, MissingSourceOrBadTargetFailsAndLogs) {
  TempDir dir("file-utils-test");
  kit::testing::LogCapture log;
  EXPECT_EQ(copyFile(dir / "missing", dir / "x", false), -1);
  // The message names both paths and the errno as a number.
  EXPECT_EQ(log.count("cannot do fscopy from '" + dir.path() + "/missing' to '" + dir.path() + "/x', errno " +
                      std::to_string(ENOENT)),
            1u);
  makeTree(dir / "tree");
  writeFile(dir / "plain", "x");
  EXPECT_EQ(copyFile(dir / "tree", dir / "plain", false), -1);  // a folder onto a file
  EXPECT_EQ(copyFile(dir / "tree", dir / "no/such/parent", false), -1);
  // The first captured line is at level 3 under the component "utility_debug".
  EXPECT_EQ(log.lines().at(0).level, 3);
  EXPECT_EQ(log.lines().at(0).component, "utility_debug");
}

TEST(RmDir, RemovesTreeAndToleratesMissingPath) {
  TempDir dir("file-utils-test");
  makeTree(dir / "tree");
  EXPECT_EQ(rmDir(dir / "tree"), 0);
  EXPECT_FALSE(exists(dir / "tree"));
  // Removing a path that is already gone still returns 0.
  EXPECT_EQ(rmDir(dir / "tree"), 0);

  // A link is removed itself, never what it points to.
  makeTree(dir / "target");
  ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
  // The link points to a whole tree, and only the link goes.
  EXPECT_EQ(rmDir(dir / "link"), 0);
  EXPECT_FALSE(exists(dir / "link"));
  EXPECT_TRUE(exists(dir / "target/Contents/Info.plist"));
}

TEST(RmDirContents, EmptiesTheFolderButKeepsIt) {
  TempDir dir("file-utils-test");
  makeTree(dir / "tree");
  writeFile(dir / "tree/top", "t");
  EXPECT_EQ(rmDirContents(dir / "tree"), 0);
  EXPECT_TRUE(exists(dir / "tree"));
  EXPECT_FALSE(exists(dir / "tree/Contents"));
  EXPECT_FALSE(exists(dir / "tree/top"));

  kit::testing::LogCapture log;
  // A missing folder gives -1 and one "remove folder error " line, and a plain file also gives -1.
  EXPECT_EQ(rmDirContents(dir / "missing"), -1);
  EXPECT_EQ(log.count("remove folder error "), 1u);
  writeFile(dir / "file", "f");
  EXPECT_EQ(rmDirContents(dir / "file"), -1);
}

TEST(RenameToOld, TakesTheFirstFreeNumber) {
  TempDir dir("file-utils-test");
  writeFile(dir / "f", "current");
  writeFile(dir / "f.old_0", "older");
  ASSERT_EQ(::symlink("nowhere", (dir / "f.old_1").c_str()), 0);  // a dangling link still takes the name
  EXPECT_EQ(renameToOld(dir / "f"), 0);
  EXPECT_FALSE(exists(dir / "f"));
  EXPECT_EQ(readFileBytes(dir / "f.old_0"), "older");
  // f.old_0 is taken and the dangling link takes f.old_1, so the file moves to f.old_2.
  EXPECT_EQ(readFileBytes(dir / "f.old_2"), "current");

  ASSERT_EQ(::mkdir((dir / "d").c_str(), 0755), 0);
  EXPECT_EQ(renameToOld(dir / "d"), 0);
  // Folders are renamed under the same numbering.
  EXPECT_TRUE(exists(dir / "d.old_0"));
}

TEST(RenameToOld, MissingPathFailsAndLogs) {
  TempDir dir("file-utils-test");
  kit::testing::LogCapture log;
  EXPECT_EQ(renameToOld(dir / "gone"), -1);
  // The log names the first candidate, .old_0, together with the errno.
  EXPECT_EQ(log.count("rename path failed, '" + dir.path() + "/gone' to '" + dir.path() + "/gone.old_0', errno " +
                      std::to_string(ENOENT)),
            1u);
}

TEST(SetFdCloexecFlag, SetsAndClearsTheFlag) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  EXPECT_EQ(SetFdCloexecFlag(fds[0], true), 0);
  EXPECT_TRUE(::fcntl(fds[0], F_GETFD) & FD_CLOEXEC);
  EXPECT_EQ(SetFdCloexecFlag(fds[0], false), 0);
  EXPECT_FALSE(::fcntl(fds[0], F_GETFD) & FD_CLOEXEC);
  ::close(fds[0]);
  ::close(fds[1]);
  // Once closed, the descriptor is invalid, so the call fails with -1, as it does for -1 itself.
  EXPECT_EQ(SetFdCloexecFlag(fds[0], true), -1);
  EXPECT_EQ(SetFdCloexecFlag(-1, false), -1);
}

}  // namespace
