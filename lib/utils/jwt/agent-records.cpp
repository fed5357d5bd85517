/*
 * Defines the name-to-enum tables declared in the header, the backup-type rule and the Mac image
 * file-name parser, which tries the sequenced form before the plain one using regexes compiled
 * once, on first call.
 */
#include "utils/jwt/agent-records.h"

#include <regex>
#include <stdexcept>

const std::unordered_map<std::string, LocationType> LocationTypeStrMap = {
    {"APPLIANCE", LocationType::APPLIANCE},
    {"DUNHOLLOW_ENTERPRISE_VAULT", LocationType::DUNHOLLOW_ENTERPRISE_VAULT},
    {"NIMBRA_OBJECT_STORAGE", LocationType::NIMBRA_OBJECT_STORAGE},
    {"AWS_S3", LocationType::AWS_S3},
};

const std::unordered_map<std::string, VersionType> VersionTypeStrMap = {
    {"BACKUP", VersionType::BACKUP},
    {"COPY", VersionType::COPY},
    {"BACKUP_TIERING", VersionType::BACKUP_TIERING},
    {"COPY_TIERING", VersionType::COPY_TIERING},
};

const std::unordered_map<std::string, StorageType> StorageTypeStrMap = {
    {"NONE", StorageType::NONE}, {"NIMBRA", StorageType::NIMBRA},     {"S3", StorageType::S3},
    {"S3_CHINA", StorageType::S3_CHINA}, {"ZRV", StorageType::ZRV},
};

// Example: "PC" on PLATFORM_MAC or PLATFORM_WINDOWS gives 2, "PS" on PLATFORM_LINUX gives 3, and
// "PS" on PLATFORM_MAC gives 0.
int decideBackupType(const std::string& workloadType, PlatformType platform) {
  if (workloadType == "PC") return platform != PLATFORM_LINUX ? 2 : 0;
  if (workloadType == "PS") return platform != PLATFORM_MAC ? 3 : 0;
  return 0;
}

namespace {
// The regular-expression engine recurses once per character; a longer name
// could exhaust a thread's stack. No file name the system handles comes close.
constexpr size_t kMaxMatchedName = 1024;
}  // namespace

std::pair<std::string, int> parseMacUuidAndSequence(const std::string& fileName) {
  static const std::regex withSequence(R"((.+)_\{(\d{1,})\}\.img)");
  static const std::regex plain(R"((.+)\.img)");
  if (fileName.size() > kMaxMatchedName) return {std::string(), 0};
  std::smatch match;
  // This form is tried first because "abc_{7}.img" also matches the plain pattern, as uuid
  // "abc_{7}". The greedy (.+) splits "a_{1}_{2}.img" into ("a_{1}", 2).
  if (std::regex_match(fileName, match, withSequence) && match.size() == 3) {
    try {
      // A sequence too large for int makes stoi throw out_of_range, and the name is then rejected
      // outright rather than retried as a plain name.
      return {match[1].str(), std::stoi(match[2].str())};
    } catch (const std::out_of_range&) {
      return {std::string(), 0};
    }
  }
  if (std::regex_match(fileName, match, plain)) return {match[1].str(), 0};
  return {std::string(), 0};
}
