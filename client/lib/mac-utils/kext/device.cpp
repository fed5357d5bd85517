/*
 * Gives each virtual-disk record a media name taken from the local clock, moves a six-digit name
 * past the values a caller reports as taken, and builds the statistics text a record logs. A
 * record keeps the name it is constructed with, and initialize(size) only switches it to
 * pass-through mode with that size.
 */
#include "mac-utils/kext/device.h"

#include <cassert>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "log/log.h"
#include "mac-utils/kext/cache/mac-cache.h"

namespace {
constexpr const char* kComponent = "default_component";
constexpr int kNameRange = 1000000;

bool isSixDigits(const std::string& name) {
  if (name.size() != 6) return false;
  for (char c : name)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

std::string newName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[10] = {};
  // "%H%M%S" gives six characters plus the NUL, which fits the 10-byte buffer; for example,
  // 14:05:09 becomes "140509".
  std::strftime(text, sizeof text, "%H%M%S", &local);
  return text;
}

std::string uniqueMediaName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  if (!taken || !isSixDigits(name)) return name;
  int value = std::atoi(name.c_str());
  // At most kNameRange values are tried, so the loop ends even when every value is taken. The
  // modulo wraps the search: if "999999" is taken, "000000" is tried next.
  for (int step = 0; step < kNameRange; ++step) {
    char text[8];
    std::snprintf(text, sizeof text, "%06d", (value + step) % kNameRange);
    if (!taken(text)) return text;
  }
  return name;
}

KextDevice::KextDevice() : KextDevice(newName()) {}

KextDevice::KextDevice(std::string mediaName) : m_media_name(std::move(mediaName)) {}

KextDevice::~KextDevice() { assert(m_file == nullptr && "m_file == nullptr"); }

int KextDevice::initialize(uint64_t size) {
  m_pass_through = true;
  m_size = size;
  return 0;
}

std::string KextDevice::cacheStatText() const {
  std::string text = "Overall stat:" + m_stat.toString();
  // Each cache's text is appended in m_caches order, which is the order reads consult them.
  for (MacCache* cache : m_caches) text += "*******************" + cache->toString() + "-" + cache->statToString();
  return text;
}

void KextDevice::cacheStatDump() const { LOG_INFO(kComponent, "%s", cacheStatText().c_str()); }
