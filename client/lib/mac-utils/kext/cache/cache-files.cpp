#include "mac-utils/kext/cache/cache-files.h"

#include <sys/types.h>

#include <cerrno>
#include <memory>

#include "log/log.h"

namespace kextcache {

namespace {
constexpr const char* kComponent = "default_component";
}

int readIndexFile(const std::string& path, std::string& bytes) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    LOG_ERROR(kComponent, "openIndexFile: fopen failed, %d\n", errno);
    return -1;
  }
  off_t size = -1;
  if (fseeko(file.get(), 0, SEEK_END) != 0 || (size = ftello(file.get())) < 0 ||
      fseeko(file.get(), 0, SEEK_SET) != 0) {
    LOG_ERROR(kComponent, "openIndexFile: fseek failed, %d\n", errno);
    return -1;
  }
  bytes.assign(static_cast<size_t>(size), '\0');
  const size_t got = bytes.empty() ? 0 : std::fread(&bytes[0], 1, bytes.size(), file.get());
  if (got != bytes.size()) {
    LOG_ERROR(kComponent, "openIndexFile: fread failed, rc = %d, errno = %d\n", static_cast<int>(got), errno);
    return -1;
  }
  return 0;
}

bool seekTo(FILE* file, uint64_t position) {
  return position <= static_cast<uint64_t>(INT64_MAX) && fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

}  // namespace kextcache
