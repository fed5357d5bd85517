/*
 * Checks how Recovery::toErrorMsg turns client error codes into string-table messages, both from
 * raw integers and from the ClientError enum. It covers the generic fallback text and the RAID
 * template filled from a Json extra. The suite starts the core application and loads the string
 * table once before any test, since nearly every expected text comes from StrTable::LoadStr.
 */
#include "error-message/error-message.h"

#include <gtest/gtest.h>

#include "json/json-utils.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"

namespace {

class ErrorMessageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    corvessa::testing::ensureCoreApp();
    StrTable::InitStrTable();
  }
};

// Which message each code shows, by string-table id (-1: none).
TEST_F(ErrorMessageTest, EveryCodeShowsItsMessage) {
  struct Case {
    unsigned long long code;
    int id;
  } cases[] = {
      {0x1, -1},     {0x3, -1},     {0x4, 288},    {0x5, 1},      {0x6, 54},     {0x7, 365},    {0x8, 365},
      {0x10, 73},    {0x3000, 59},  {0x3009, 153}, {0x300a, 121}, {0x300b, 160}, {0x300c, 289}, {0x4000, 67},
      {0x4001, 68},  {0x4002, 26},  {0x4004, 120}, {0x5001, 198}, {0x5002, 45},  {0x6001, 44},  {0x6002, 21},
      {0x6003, 57},  {0x6004, 363}, {0x7001, 72},  {0x7002, 71},  {0x7003, 200}, {0x7004, 122},
      {0x4005, 22},  {0x4006, 22},  {0x6005, 87},
      // Codes without a message of their own fall to the generic text.
      {0x0, 65},     {0x2, 65},     {0x9, 65},     {0xa, 65},     {0xf, 65},     {0x3001, 65},  {0x3005, 65},
      {0x3008, 65},  {0x4003, 65},  {0x6000, 65},  {0x1000, 65},  {~0ULL, 65},
  };
  // Each code is checked twice, as a raw integer and cast to the enum, so both overloads must
  // agree. A negative id means the expected message is an empty QString.
  for (const auto& c : cases) {
    const QString expected = c.id < 0 ? QString() : StrTable::LoadStr(c.id);
    EXPECT_EQ(Recovery::toErrorMsg(c.code), expected) << std::hex << c.code;
    EXPECT_EQ(Recovery::toErrorMsg(static_cast<Recovery::ClientError>(c.code)), expected) << std::hex << c.code;
  }
  // Pins one message to its literal text, so the checks do not rest only on LoadStr agreeing with
  // itself.
  EXPECT_EQ(Recovery::toErrorMsg(0x4000ULL), QStringLiteral("An unknown internal error occurred."));
}

TEST_F(ErrorMessageTest, RaidMessageTakesItsPaths) {
  EXPECT_EQ(Recovery::toErrorMsg(Recovery::PartitionUsedByRaid,
                                 JsonUtils::FromString(R"({"device_path": "/dev/sdb1", "raid_path": "/dev/md0"})")),
            QStringLiteral("Device /dev/sdb1 is currently used by RAID /dev/md0. Remove the RAID settings and try again."));
  // Missing or malformed extras leave the places empty, never crash.
  for (const char* extra : {"null", "[]", "\"x\"", R"({"device_path": 5, "raid_path": {}})"}) {
    // The raw code 0xa008 is expected to pick the same RAID template as the enum value above.
    EXPECT_EQ(Recovery::toErrorMsg(0xa008ULL, JsonUtils::FromString(extra)),
              QStringLiteral("Device  is currently used by RAID . Remove the RAID settings and try again."))
        << extra;
  }
}

TEST_F(ErrorMessageTest, DiskMessagesWithoutPlaceholderIgnoreTheErrorCode) {
  // The extra's error_code is ignored here: the result is the plain table text.
  EXPECT_EQ(Recovery::toErrorMsg(Recovery::IoWriteFile, JsonUtils::FromString(R"({"error_code": 28})")),
            StrTable::LoadStr(26));
}

}  // namespace
