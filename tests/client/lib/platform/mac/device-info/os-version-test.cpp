// The major version and the distribution name.
#include <gtest/gtest.h>

#include <string>

#include "kit/test-hooks.h"
#include "platform/mac/device-info/os-version.h"

namespace {

// parseVerison skips leading whitespace, '.', '-' and '+', then reads a decimal int. "-.15" gives
// 15, not -15. Text with nothing left returns 0 and leaves major untouched. A non-digit start, a
// lone "+" or a value above 2147483647 returns -1 and logs.
TEST(ParseVerison, TakesTheNumberAtTheStartOfTheFirstToken) {
  struct Case {
    std::string text;
    int rc;
    int major;  // 99 when untouched
    bool logged;
  } const cases[] = {
      {"14.2.1", 0, 14, false},    {"10.15.7", 0, 10, false},   {"16.0", 0, 16, false},
      {"  13 ", 0, 13, false},     {"-.15", 0, 15, false},      {"14abc.1", 0, 14, false},
      {"+15.1", 0, 15, false},     {"2147483647", 0, 2147483647, false},
      {"", 0, 99, false},          {"..- -", 0, 99, false},
      {"x14", -1, 99, true},       {"beta", -1, 99, true},      {"+", -1, 99, true},
      {"2147483648", -1, 99, true}, {"99999999999999999999", -1, 99, true},
  };
  for (const Case& c : cases) {
    kit::testing::LogCapture log;
    // The preset 99 shows whether the call wrote major.
    int major = 99;
    EXPECT_EQ(parseVerison(c.text, &major), c.rc) << '"' << c.text << '"';
    EXPECT_EQ(major, c.major) << '"' << c.text << '"';
    EXPECT_EQ(log.contains("version parse failed"), c.logged) << '"' << c.text << '"';
  }
}

// The product name must match exactly: a trailing space or newline, "OS X", an empty name, 16 or
// kUnknownMajor all give plain "macOS".
TEST(MapOsDistro, NamesMacOs10To15) {
  struct Case {
    std::string product;
    int major;
    std::string distro;
  } const cases[] = {
      {"Mac OS X", 10, "macOS 10"}, {"macOS", 11, "macOS 11"}, {"macOS", 12, "macOS 12"},
      {"macOS", 13, "macOS 13"},    {"macOS", 14, "macOS 14"}, {"macOS", 15, "macOS 15"},
      {"macOS", 16, "macOS"},       {"macOS", 10, "macOS"},    {"Mac OS X", 11, "macOS"},
      {"macOS", kUnknownMajor, "macOS"}, {"macOS ", 14, "macOS"}, {"macOS\n", 14, "macOS"},
      {"OS X", 10, "macOS"},        {"", 14, "macOS"},
  };
  for (const Case& c : cases) EXPECT_EQ(mapOsDistro(c.product, c.major), c.distro) << c.product << " " << c.major;
}

}  // namespace
