// Images as sparse files below a local folder ("file:///folder").
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "image-source.h"
#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

namespace {

namespace ex = quorvex::exception;

// One open image file; it owns the descriptor and closes it with itself.
class FolderImage : public ImageFile {
 public:
  FolderImage(int fd, uint64_t size) : fd_(fd), size_(size) {}
  ~FolderImage() override { ::close(fd_); }

  uint64_t size() const override { return size_; }

  // Expects offset below size_. SEEK_DATA finds the next data byte at or after offset: none
  // (ENXIO) or none before size_ makes the rest a hole, and data further on makes a hole up to it,
  // e.g. offset 0 with data at 8192 gives {0, 8192, hole}; otherwise SEEK_HOLE ends the data run.
  Extent extentAt(uint64_t offset) override {
    const off_t data = ::lseek(fd_, static_cast<off_t>(offset), SEEK_DATA);
    if (data < 0 && errno != ENXIO) throw ex::IOError("seek data failed: errno %d", errno);
    if (data < 0 || static_cast<uint64_t>(data) >= size_) return Extent{offset, size_ - offset, false};
    if (static_cast<uint64_t>(data) > offset) return Extent{offset, static_cast<uint64_t>(data) - offset, false};
    const off_t hole = ::lseek(fd_, static_cast<off_t>(offset), SEEK_HOLE);
    if (hole < 0) throw ex::IOError("seek hole failed: errno %d", errno);
    return Extent{offset, static_cast<uint64_t>(hole) - offset, true};
  }

  void read(char* buffer, uint64_t offset, uint64_t length) override {
    uint64_t done = 0;
    // pread may return fewer bytes than asked, so it loops; EINTR retries, and an error or end of
    // file before length throws IOError.
    while (done < length) {
      const ssize_t got = ::pread(fd_, buffer + done, length - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) throw ex::IOError("read of image failed at %llu", static_cast<unsigned long long>(offset + done));
      done += static_cast<uint64_t>(got);
    }
  }

 private:
  int fd_;
  uint64_t size_;
};

class FolderSource : public ImageSource {
 public:
  explicit FolderSource(std::string root) : root_(std::move(root)) {}

  // A missing or non-directory root reads as an unreachable server.
  void probe() override {
    struct stat st {};
    if (::stat(root_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      throw ex::NetworkError("backup server '%s' cannot be reached", root_.c_str());
  }

  std::unique_ptr<ImageFile> open(const std::string& path, const std::string& password,
                                  bool checkPassword) override {
    // Any '..' in the path, even inside a name, is refused, so the path cannot climb out of root_.
    if (path.empty() || path.find("..") != std::string::npos) throw ex::ImgNotFound("image '%s' not found", path.c_str());
    // The password is checked before the file is opened, so a wrong password fails even for a
    // missing image.
    if (checkPassword) checkPasswordOf(password);
    const std::string full = root_ + "/" + path;
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ex::ImgNotFound("image '%s' not found", path.c_str());
    struct stat st {};
    // Only a regular file counts as an image; anything else closes the descriptor and reads as not
    // found.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      throw ex::ImgNotFound("image '%s' not found", path.c_str());
    }
    return std::make_unique<FolderImage>(fd, static_cast<uint64_t>(st.st_size));
  }

 private:
  // A backup with a ".password" file needs that password.
  void checkPasswordOf(const std::string& password) const {
    std::ifstream in(root_ + "/.password");
    // Without a readable .password file any password passes; with one, only its first line is
    // compared.
    if (!in) return;
    std::string expected;
    std::getline(in, expected);
    if (expected != password) throw ex::InvalidDecryptPassword("wrong encryption password");
  }

  std::string root_;
};

}  // namespace

std::unique_ptr<ImageSource> makeFolderSource(const std::string& root) { return std::make_unique<FolderSource>(root); }

}  // namespace Restore
}  // namespace DedupAgent
