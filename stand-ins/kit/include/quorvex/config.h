// Stand-in for the kit's settings file: one JSON object of settings.
#pragma once

#include <json/json.h>

#include <mutex>
#include <string>

namespace quorvex {
// "$NIMBRA_WORKING_SPACE/config.json", or "./config.json" when the variable is unset.
std::string getConfigPath();
}  // namespace quorvex

class Config {
 public:
  static Config* getInstance();
  // Loads the settings file; a missing or broken file leaves the settings as they were. Returns 0 or -1.
  int load(const std::string& path);
  // The setting's text, or `fallback` when it is absent.
  std::string get(const std::string& key, const std::string& fallback = "") const;
  void set(const std::string& key, const std::string& value);

 private:
  mutable std::mutex lock_;
  Json::Value values_{Json::objectValue};
};
