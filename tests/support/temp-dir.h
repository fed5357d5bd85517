// A fresh folder for one test, removed with everything in it when the helper
// goes away.
//
//   TempDir dir("lock-test");             // <test temp dir>/lock-test-XXXXXX
//   std::ofstream(dir / "backup.lock");    // <folder>/backup.lock
//
// As a fixture member, `TempDir dir_{"cache-test"};` makes the folder with the
// fixture and removes it after TearDown; SetUp may stop early with
// `ASSERT_TRUE(dir_.ok());`. A fixture that wants the folder made in SetUp
// keeps a default-constructed (empty) helper and assigns `dir_ = TempDir("x");`.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

// Owns one temporary folder. Movable, not copyable; not thread-safe (one test
// owns it). Only the process that made the folder removes it, so a forked child
// that runs destructors cannot take the folder away from its parent.
class TempDir {
 public:
  // A short base for folders that hold Unix sockets, whose paths must stay
  // under about 100 characters whatever TEST_TMPDIR or TMPDIR say.
  static constexpr const char* kShortBase = "/tmp/";

  // No folder: path() is empty and ok() false until a real one is assigned.
  TempDir() = default;

  // Makes "<base><prefix>-XXXXXX" with mkdtemp (mode 0700). `base` ends with a
  // '/'; the default is GoogleTest's temp dir (TEST_TMPDIR, TMPDIR or /tmp/).
  // On failure reports ADD_FAILURE and leaves path() empty.
  explicit TempDir(const std::string& prefix, const std::string& base = ::testing::TempDir()) {
    const std::string wanted = base + prefix + "-XXXXXX";
    std::string pattern = wanted;  // mkdtemp overwrites the X's even when it fails
    if (mkdtemp(pattern.data()) == nullptr) {
      const int error = errno;
      ADD_FAILURE() << "cannot make a temporary folder " << wanted << ": " << strerror(error);
      return;
    }
    path_ = pattern;
    owner_ = getpid();
  }

  ~TempDir() { remove(); }

  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Takes over `other`'s folder; `other` is left empty.
  TempDir(TempDir&& other) noexcept
      : path_(std::exchange(other.path_, std::string())), owner_(std::exchange(other.owner_, 0)) {}

  // Removes this helper's folder first, then takes over `other`'s.
  TempDir& operator=(TempDir&& other) noexcept {
    if (this != &other) {
      remove();
      path_ = std::exchange(other.path_, std::string());
      owner_ = std::exchange(other.owner_, 0);
    }
    return *this;
  }

  // The folder's path, without a trailing '/'; empty if none was made.
  const std::string& path() const { return path_; }

  // Whether a folder was made.
  bool ok() const { return !path_.empty(); }

  // The path of `name` inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Removes the folder with everything in it, giving back the owner's rights to
  // the folder first since tests take them away. path() stays as it was, and
  // the destructor removes again whatever has been made there since. True when
  // nothing is left (or there was nothing to remove, or another process made it).
  bool remove() {
    if (path_.empty() || owner_ != getpid()) return true;
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    return !error;
  }

 private:
  std::string path_;
  pid_t owner_ = 0;
};
