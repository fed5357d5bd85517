/*
 * Tests the display helpers: byte counts as text in decimal or binary units, certificate dates as
 * year-month-day, eight-character temporary names with a time prefix, and indentation.
 */
#include "common/display-helpers.h"

#include <gtest/gtest.h>

#include <set>

#include "common/tmp-name-gen.h"

namespace {

TEST(DisplayHelpersTest, ByteTexts) {
  struct Case {
    unsigned long long bytes;
    bool decimal;
    const char* text;
  } cases[] = {
      {0, true, "0 Bytes"},
      {999, true, "999 Bytes"},
      {1000, true, "1 KB"},
      {1500000, true, "1.5 MB"},
      {1234567, true, "1.235 MB"},
      {999999999, true, "1000 MB"},  // the unit is chosen before rounding
      {5000ULL * 1000000000000ULL, true, "5000 TB"},
      {1536, false, "1.5 KB"},
      {1048576, false, "1 MB"},
      {1023, false, "1023 Bytes"},
  };
  // Up to three decimals are shown, with trailing zeros dropped. 1234567 in decimal units is
  // 1.234567 MB and shows as 1.235 MB. Binary units divide by 1024, so 1536 is 1.5 KB and 1023
  // stays in bytes.
  for (const auto& c : cases) {
    QString out;
    bytesToHumanReadable(c.bytes, out, c.decimal);
    EXPECT_EQ(out.toStdString(), c.text) << c.bytes;
  }
  QString out;
  bytesToHumanReadable1000(1234567, out);
  EXPECT_EQ(out, QStringLiteral("1.235 MB"));
}

TEST(DisplayHelpersTest, CertificateDates) {
  // A space-padded day parses, a missing zone is accepted, text already in the output form passes
  // unchanged, and empty stays empty.
  EXPECT_EQ(convertDateFormat("Jan  5 12:00:00 2026 GMT"), "2026-01-05");
  EXPECT_EQ(convertDateFormat("Dec 31 23:59:59 2030"), "2030-12-31");
  EXPECT_EQ(convertDateFormat("2026-01-05"), "2026-01-05");
  EXPECT_EQ(convertDateFormat(""), "");
}

TEST(DisplayHelpersTest, TmpNamesDifferAndUseTheTable) {
  std::set<std::string> names;
  for (int i = 0; i < 200; ++i) {
    const std::string name = TmpNameGen::getInstance()->getTmpName();
    ASSERT_EQ(name.size(), 8u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_"),
              std::string::npos);
    names.insert(name);
  }
  // 200 distinct names from 200 calls: no name repeated within the run.
  EXPECT_EQ(names.size(), 200u);
  const std::string path = TmpNameGen::getInstance()->getTmpPath("1700000000");
  EXPECT_EQ(path.substr(0, 11), "1700000000-");
  // The prefix and its dash take 11 characters and the eight-character name takes the rest, making
  // 19.
  EXPECT_EQ(path.size(), 19u);
}

// Three levels give twelve spaces, four per level.
TEST(DisplayHelpersTest, Indent) { EXPECT_EQ(i2s(3), std::string(12, ' ')); }

}  // namespace
