#include "cache/file-store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "log/log.h"
#include "quorvex/fmt.h"
#include "quorvex/path.h"
#include "quorvex/process.h"
#include "utility/file-utils.h"

namespace Cache {

namespace {

const char* const kComponent = "default_component";

}  // namespace

FileStore::FileStore() = default;

void FileStore::setPath(const std::string& path) {
  path_ = path;
  try {
    Json::Value loaded = quorvex::fmt::jsonLoad(quorvex::Path(path_));
    if (!loaded.isObject()) {
      LOG_ERROR(kComponent, "load failed: %s", path_.c_str());
      return;
    }
    document_ = loaded;
  } catch (const std::exception&) {
    LOG_ERROR(kComponent, "load failed: %s", path_.c_str());
  }
}

int FileStore::set(const std::string& key, const std::string& value) {
  if (path_.empty()) {
    LOG_ERROR(kComponent, "store has no file, cannot set %s", key.c_str());
    return -1;
  }
  Json::Value next = document_.isObject() ? document_ : Json::Value(Json::objectValue);
  next[key] = value;
  if (persist(next) != 0) return -1;
  document_.swap(next);
  return 0;
}

int FileStore::get(const std::string& key, std::string& value) {
  value.clear();
  if (!document_.isObject() || !document_.isMember(key)) return -1;
  const Json::Value& member = document_[key];
  if (member.isObject() || member.isArray()) return -1;
  value = member.asString();
  return 0;
}

int FileStore::persist(const Json::Value& document) {
  const std::string temp = path_ + ".tmp";
  const quorvex::Path tempPath(temp);

  // A leftover of an interrupted rewrite is stale: the real file is still whole.
  quorvex::os::unlink(tempPath);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    LOG_ERROR(kComponent, "cannot create %s: %s", temp.c_str(), strerror(errno));
    return -1;
  }
  // The stores hold sign-in tokens and enciphered secrets: owner only, whatever the umask.
  ::fchmod(fd, 0600);
  ::close(fd);

  try {
    quorvex::fmt::jsonDump(tempPath, document);
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "write failed: %s: %s", temp.c_str(), e.what());
    quorvex::os::unlink(tempPath);
    return -1;
  }

  fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0 || flushToDisk(fd) != 0) {
    LOG_ERROR(kComponent, "cannot flush %s: %s", temp.c_str(), strerror(errno));
    if (fd >= 0) ::close(fd);
    quorvex::os::unlink(tempPath);
    return -1;
  }
  ::close(fd);

  if (quorvex::os::rename(tempPath, quorvex::Path(path_)) != 0) {
    LOG_ERROR(kComponent, "cannot replace %s: %s", path_.c_str(), strerror(errno));
    quorvex::os::unlink(tempPath);
    return -1;
  }

  // Makes the rename itself durable; the new file is already in place, so a
  // failure here is only worth a warning.
  if (flushFolderOf(path_) != 0)
    LOG_WARN(kComponent, "cannot flush the folder of %s: %s", path_.c_str(), strerror(errno));
  return 0;
}

}  // namespace Cache
