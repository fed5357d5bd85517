/*
 * Checks TempDir's naming, its removal even after permissions are taken away, repeated removal,
 * handing over on move and assignment, ownership by the process that made the folder, and how it
 * reports a folder it cannot make. Each test makes its own folders and verifies them with lstat.
 */
#include "tests/support/temp-dir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

namespace {

// lstat does not follow links, so a dangling link still counts as existing.
bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

TEST(TempDir, NamedByItsPrefixAndRemovedWithItsContentEvenWithoutRights) {
  std::string path;
  {
    TempDir dir("temp-dir-test", TempDir::kShortBase);
    ASSERT_TRUE(dir.ok());
    path = dir.path();
    // rfind with position 0 checks only for a prefix, so the random suffix does not matter.
    EXPECT_EQ(path.rfind("/tmp/temp-dir-test-", 0), 0u) << path;
    EXPECT_EQ(dir / "a", path + "/a");
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0755), 0);
    std::ofstream(dir / "sub/file") << "x";
    // Taking away every right on the folder means remove must restore the owner's rights before
    // remove_all can delete inside it.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  }
  EXPECT_FALSE(exists(path));
}

TEST(TempDir, RemoveCanBeRepeatedAndKeepsThePath) {
  TempDir dir("temp-dir-test");
  const std::string path = dir.path();
  EXPECT_TRUE(dir.remove());
  EXPECT_FALSE(exists(path));
  EXPECT_EQ(dir.path(), path);
  // A second remove is still true because nothing is left to delete.
  EXPECT_TRUE(dir.remove());
}

TEST(TempDir, MovingHandsOverTheFolder) {
  TempDir empty;
  EXPECT_FALSE(empty.ok());
  // An empty helper has nothing to remove, so remove reports success.
  EXPECT_TRUE(empty.remove());

  TempDir first("temp-dir-test");
  const std::string firstPath = first.path();
  TempDir taken(std::move(first));
  EXPECT_FALSE(first.ok());  // the moved-from helper holds nothing
  EXPECT_EQ(taken.path(), firstPath);

  // Assigning removes the folder held before.
  taken = TempDir("temp-dir-test");
  // Assigning a new helper removed the first folder before taking over the new one.
  EXPECT_FALSE(exists(firstPath));
  EXPECT_TRUE(exists(taken.path()));
  EXPECT_NE(taken.path(), firstPath);
}

TEST(TempDir, AForkedChildLeavesTheFolderToItsParent) {
  TempDir dir("temp-dir-test");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // In the child, owner_ differs from getpid, so remove returns true without deleting anything,
  // and the folder must still be there.
  if (child == 0) _exit(dir.remove() && exists(dir.path()) ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(exists(dir.path()));
}

TEST(TempDir, AFolderThatCannotBeMadeIsAFailure) {
  // The expected message uses the pattern with its X's intact, because the helper reports a copy
  // made before mkdtemp could overwrite it.
  EXPECT_NONFATAL_FAILURE(
      {
        TempDir dir("temp-dir-test", "/no/such/folder/");
        EXPECT_FALSE(dir.ok());
        EXPECT_EQ(dir.path(), "");
      },
      "cannot make a temporary folder /no/such/folder/temp-dir-test-XXXXXX");
}

}  // namespace
