/*
 * Keeps the settings as one JSON object in a single process-wide instance, guarded by a mutex.
 * load replaces the whole object, but only when the file parses to an object. get returns only
 * settings whose values are texts.
 */
#include "quorvex/config.h"

#include <cstdlib>

#include "quorvex/fmt.h"

namespace quorvex {
// An empty variable counts as unset: NIMBRA_WORKING_SPACE="" gives "./config.json".
std::string getConfigPath() {
  const char* space = std::getenv("NIMBRA_WORKING_SPACE");
  return std::string(space && *space ? space : ".") + "/config.json";
}
}  // namespace quorvex

Config* Config::getInstance() {
  static Config instance;
  return &instance;
}

int Config::load(const std::string& path) {
  Json::Value loaded;
  try {
    loaded = quorvex::fmt::jsonLoad(path);
  } catch (const std::exception&) {
    return -1;
  }
  // A file holding an array or a number is rejected, so values_ always stays an object.
  if (!loaded.isObject()) return -1;
  std::lock_guard<std::mutex> guard(lock_);
  values_ = loaded;
  return 0;
}

std::string Config::get(const std::string& key, const std::string& fallback) const {
  std::lock_guard<std::mutex> guard(lock_);
  const Json::Value& v = values_[key];
  // A setting that is present but not a text, such as 5 or true, also yields the fallback.
  return v.isString() ? v.asString() : fallback;
}

void Config::set(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> guard(lock_);
  values_[key] = value;
}
