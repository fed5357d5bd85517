#include "utility/uuid-utils.h"

#include <boost/lexical_cast.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <mutex>

namespace {
// The length of VOLUME_NAME_PREFIX, "\\?\Volume{".
constexpr size_t kVolumeNamePrefixLength = 11;
// The closing brace and the backslash that end a volume name.
constexpr size_t kVolumeNameSuffixLength = 2;
}  // namespace

std::string BoostUuid() {
  static std::mutex lock;
  static boost::uuids::random_generator* generator = nullptr;
  std::lock_guard<std::mutex> guard(lock);
  if (!generator) generator = new boost::uuids::random_generator();  // lives as long as the process
  return boost::lexical_cast<std::string>((*generator)());
}

std::string RetrieveVolumeUuid(const std::string& name) {
  if (name.size() <= kVolumeNamePrefixLength + kVolumeNameSuffixLength) return "";
  return name.substr(kVolumeNamePrefixLength, name.size() - kVolumeNamePrefixLength - kVolumeNameSuffixLength);
}
