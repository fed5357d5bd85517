/*
 * Reads the host's UTC offset by formatting the local time with strftime's %z and parsing the
 * resulting sign and four digits into seconds.
 */
#include "utility/time-utils.h"

#include <cctype>
#include <ctime>
#include <string>

#include "log/log.h"

int getLocalTimeOffset() {
  time_t now = time(nullptr);
  struct tm local;
  char text[32] = {0};
  // localtime_r need not read TZ again by itself.
  tzset();
  if (!localtime_r(&now, &local) || strftime(text, sizeof(text), "%z\n", &local) == 0) {
    LOG_ERROR("utility_debug", "cannot format the local time offset");
    return 0;
  }
  std::string zone = text;
  bool wellFormed = zone.size() >= 5 && (zone[0] == '+' || zone[0] == '-');
  for (size_t i = 1; wellFormed && i < 5; ++i) wellFormed = isdigit(static_cast<unsigned char>(zone[i])) != 0;
  if (!wellFormed) {
    LOG_ERROR("utility_debug", "cannot format the local time offset");
    return 0;
  }
  int sign = zone[0] == '-' ? -1 : 1;
  // Hours and minutes are parsed separately and the sign is applied to their sum, so "-0330" gives
  // -(3 * 3600 + 30 * 60) = -12600.
  int offset = sign * (std::stoi(zone.substr(1, 2)) * 3600 + std::stoi(zone.substr(3, 2)) * 60);
  LOG_DEBUG("utility_debug", "current time offset: %d\n", offset);
  return offset;
}
