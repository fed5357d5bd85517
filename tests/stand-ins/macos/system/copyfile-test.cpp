/*
 * Checks the copyfile call flag by flag and its refusals. The first test copies a single file and
 * a directory tree under each flag set, then checks whether the copy got the data, the
 * "user.origin" extended attribute and the tree's entries. The second test tries copies that must
 * fail, checking each errno and that the original file is left unchanged.
 */
#include <copyfile.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp-dir.h"

namespace {

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string attribute(const std::string& path) {
  char value[16] = {0};
  // One byte of the buffer is kept back so the value stays terminated; an absent attribute gives
  // "".
  return ::getxattr(path.c_str(), "user.origin", value, sizeof(value) - 1) > 0 ? value : "";
}

// Each flag does its own part of the copy and nothing more.
TEST(CopyFileCall, CopiesOnlyWhatTheFlagsAsk) {
  struct Case {
    const char* name;
    copyfile_flags_t flags;
    // Expected results per case: file contents copied, attribute copied, directory entries copied.
    bool data, attributes, entries;
  } cases[] = {
      {"everything", COPYFILE_DATA | COPYFILE_XATTR | COPYFILE_RECURSIVE | COPYFILE_CLONE, true, true, true},
      {"data alone", COPYFILE_DATA, true, false, false},
      {"attributes alone", COPYFILE_XATTR, false, true, false},
      {"a tree without attributes", COPYFILE_DATA | COPYFILE_RECURSIVE, true, false, true},
  };
  for (const Case& c : cases) {
    TempDir dir("copyfile");
    ASSERT_EQ(::mkdir((dir / "tree").c_str(), 0755), 0);
    { std::ofstream(dir / "tree/file") << "content"; }
    { std::ofstream(dir / "file") << "content"; }
    // Not every filesystem allows user attributes, so the attribute check below runs only when
    // setting one worked here.
    const bool xattrs = ::setxattr((dir / "file").c_str(), "user.origin", "server", 6, 0) == 0;

    copyfile_state_t state = copyfile_state_alloc();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(copyfile((dir / "file").c_str(), (dir / "copy").c_str(), state, c.flags), 0) << c.name;
    // The same state object serves both copies before it is freed.
    EXPECT_EQ(copyfile((dir / "tree").c_str(), (dir / "tree-copy").c_str(), state, c.flags), 0) << c.name;
    EXPECT_EQ(copyfile_state_free(state), 0);

    std::ifstream copy(dir / "copy");
    std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
    // Without COPYFILE_DATA the copy must read as empty.
    EXPECT_EQ(text, c.data ? "content" : "") << c.name;
    if (xattrs) {
      EXPECT_EQ(attribute(dir / "copy"), c.attributes ? "server" : "") << c.name;
    }
    // The destination directory appears under every flag set, but its entries only with
    // COPYFILE_RECURSIVE.
    EXPECT_TRUE(exists(dir / "tree-copy")) << c.name;
    EXPECT_EQ(exists(dir / "tree-copy/file"), c.entries) << c.name;
  }
}

TEST(CopyFileCall, RefusesWhatItCannotCopySafely) {
  TempDir dir("copyfile");
  { std::ofstream(dir / "file") << "precious"; }
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir((dir / "tree").c_str(), 0755), 0);
  struct Case {
    const char *from, *to;
    int error;
  } cases[] = {{"file", "file", EINVAL}, {"tree", "tree", EINVAL}, {"tree", "file", ENOTDIR},
               {"fifo", "copy", ENOTSUP}, {"missing", "copy", ENOENT}};
  for (const Case& c : cases) {
    // errno is cleared first so a value left by an earlier case cannot pass the check.
    errno = 0;
    EXPECT_EQ(copyfile((dir / c.from).c_str(), (dir / c.to).c_str(), nullptr, COPYFILE_DATA | COPYFILE_RECURSIVE),
              -1)
        << c.from << " -> " << c.to;
    EXPECT_EQ(errno, c.error) << c.from << " -> " << c.to;
  }
  std::ifstream file(dir / "file");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // None of the refused copies, including the one onto "file" itself, may change its contents.
  EXPECT_EQ(text, "precious");
}

}  // namespace
