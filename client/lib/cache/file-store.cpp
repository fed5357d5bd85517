#include "cache/file-store.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include "log/log.h"
#include "quorvex/fmt.h"
#include "quorvex/path.h"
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
  // The stores hold sign-in tokens and enciphered secrets: owner only. The new
  // text goes through the descriptor of an exclusive open that refuses links,
  // so a name swapped for a link by whoever can write the folder is never
  // followed, and is renamed over the file only once it is whole on disk.
  if (replaceFileContents(path_, document.toStyledString(), 0600) != 0) {
    LOG_ERROR(kComponent, "cannot replace %s: %s", path_.c_str(), strerror(errno));
    return -1;
  }
  return 0;
}

}  // namespace Cache
