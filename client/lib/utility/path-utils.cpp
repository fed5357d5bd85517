#include "utility/path-utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "log/log.h"
#include "quorvex/path.h"
#include "quorvex/process.h"

namespace {

constexpr mode_t kModeBits = 07777;

bool isDirectory(const quorvex::Path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir leaves out what the umask masks; the folder we just made is given its
// full mode through a descriptor, so a link swapped in meanwhile is never
// followed.
int setExactMode(const quorvex::Path& path, unsigned short mode) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || ::fchmod(fd, mode & kModeBits) != 0) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    LOG_ERROR("utility_debug", "chmod path '%s' fail, errno %d", path.c_str(), error);
    return -1;
  }
  ::close(fd);
  return 0;
}

}  // namespace

std::string getSystemPathsSlash() { return "/"; }

int mkPath(const std::string& path, unsigned short mode) {
  std::vector<std::string> parts = quorvex::Path(path).split();
  if (parts.empty()) return 0;

  quorvex::Path current;
  size_t next = 0;
  // Only the root is sure to exist; the first folder of a relative path is
  // tested like every other.
  if (parts[0] == "/") {
    current = quorvex::Path(parts[0]);
    next = 1;
  }
  for (; next < parts.size(); ++next) {
    current.join(parts[next]);
    if (quorvex::os::access(current, F_OK) == 0) continue;
    if (errno != ENOENT) {
      LOG_ERROR("utility_debug", "access path '%s' fail, errno %d", current.c_str(), errno);
      return -1;
    }
    if (quorvex::os::mkdir(current, mode & kModeBits) != 0) {
      // Another caller may have made the same folder a moment ago.
      if (errno == EEXIST && isDirectory(current)) continue;
      return -1;
    }
    if (setExactMode(current, mode) != 0) return -1;
  }
  return 0;
}
