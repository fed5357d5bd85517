/*
 * Checks how agent records read server data: the name-to-enum tables, decideBackupType's choice of
 * a numeric backup type from a workload name and a platform, and the splitting of Mac image names
 * into a UUID and a sequence number. It also covers parsing Windows object paths into
 * ImageNameInfo fields and rebuilding the UUID and file name from them. Failing input is expected
 * to give empty results or leave the target struct untouched, including input far past the length
 * the parsers accept.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "utils/jwt/agent-records.h"
#include "utils/jwt/win-image-name.h"

namespace {

// The server's names are read through these tables: each name stands for a
// type of its own, and only the exact spelling is known.
TEST(AgentRecords, EachServerNameReadsAsATypeOfItsOwn) {
  // Collects each row's enum value into a set; the set is as large as the table only if no two
  // names share a value.
  auto distinctTypes = [](const auto& table) {
    std::set<int> seen;
    for (const auto& row : table) seen.insert(static_cast<int>(row.second));
    return seen.size() == table.size();
  };
  EXPECT_TRUE(distinctTypes(LocationTypeStrMap));
  EXPECT_TRUE(distinctTypes(VersionTypeStrMap));
  EXPECT_TRUE(distinctTypes(StorageTypeStrMap));
  // Lookup is by exact key: a lower-case spelling or a leading space finds nothing.
  EXPECT_EQ(StorageTypeStrMap.count("s3"), 0u);
  EXPECT_EQ(LocationTypeStrMap.count(" AWS_S3"), 0u);
}

// PC gives 2 on Windows, Mac or no platform and 0 on Linux; PS gives 3 on Windows and Linux and 0
// on Mac. Matching is case-sensitive ("pc" gives 0), and an empty workload gives 0.
TEST(AgentRecords, DecideBackupType) {
  struct Case {
    const char* workload;
    PlatformType platform;
    int type;
  } cases[] = {
      {"PC", PLATFORM_WINDOWS, 2}, {"PC", PLATFORM_MAC, 2}, {"PC", PLATFORM_LINUX, 0}, {"PC", PLATFORM_NONE, 2},
      {"PS", PLATFORM_WINDOWS, 3}, {"PS", PLATFORM_LINUX, 3}, {"PS", PLATFORM_MAC, 0}, {"pc", PLATFORM_MAC, 0},
      {"", PLATFORM_WINDOWS, 0},
  };
  // The platform enum is streamed as its integer value in failure messages.
  for (const auto& c : cases) EXPECT_EQ(decideBackupType(c.workload, c.platform), c.type) << c.workload << c.platform;
}

// A trailing "_{digits}" before ".img" becomes the sequence and leading zeros parse normally
// ("007" gives 7). Only the last such group is taken, and empty braces stay in the UUID. A number
// too large for an int, another extension or text after ".img" all give an empty UUID and 0.
TEST(AgentRecords, MacImageNames) {
  struct Case {
    std::string name;
    std::string uuid;
    int sequence;
  } cases[] = {
      {"ABC_{12}.img", "ABC", 12},
      {"ABC.img", "ABC", 0},
      {"ABC_{}.img", "ABC_{}", 0},
      {"ABC.dmg", "", 0},
      {".img", "", 0},
      {"a_{1}_{2}.img", "a_{1}", 2},
      {"ABC_{007}.img", "ABC", 7},
      {"ABC_{99999999999}.img", "", 0},  // does not fit an int
      {"ABC_{12}.img.bak", "", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(parseMacUuidAndSequence(c.name), std::make_pair(c.uuid, c.sequence)) << c.name;
}

// The regular-expression engine recurses per character; a hostile name of this
// size used to overflow the stack.
TEST(AgentRecords, HugeNamesAreRejectedNotCrashed) {
  // A 200000-character name must come back as the empty result and a false return, not exhaust the
  // stack.
  const std::string huge(200000, 'a');
  EXPECT_EQ(parseMacUuidAndSequence(huge + "_{1}.img"), std::make_pair(std::string(), 0));
  ImageNameInfo info;
  EXPECT_FALSE(parseWinObjectPath("D(" + huge + ").img", info));
  // 1020 characters plus ".img" makes a 1024-character name, which still parses in full.
  const std::string longest(1024 - 4, 'a');
  EXPECT_EQ(parseMacUuidAndSequence(longest + ".img"), std::make_pair(longest, 0));
}

// Lettered form: D(), O(), V() and S() groups, any of which may be absent, with an optional "_{n}"
// sequence; numberedForm 0 marks it.
TEST(WinImageName, LetteredForm) {
  ImageNameInfo info;
  ASSERT_TRUE(parseWinObjectPath("D(x)V(y)_{2}.img", info));
  EXPECT_EQ(info.numberedForm, 0);
  EXPECT_EQ(info.dPart, "x");
  EXPECT_EQ(info.oPart, "");
  EXPECT_EQ(info.vPart, "y");
  EXPECT_EQ(info.sPart, "");
  EXPECT_EQ(info.sequence, "2");
  // The UUID is the groups alone, without sequence or extension.
  EXPECT_EQ(getWinImageUuid(info), "D(x)V(y)");
  EXPECT_EQ(getWinImageName(info), "D(x)V(y)_{2}.img");

  // The three leading path segments fill prefixNumber, prefixFirst and prefixSecond; the same info
  // object is reused, so this parse must overwrite every field it sets.
  ASSERT_TRUE(parseWinObjectPath("12/tenant-a/dev1/D(c:)O(o 1)V(v)S(s)_{0}Ximg", info));
  EXPECT_EQ(info.prefixNumber, "12");
  EXPECT_EQ(info.prefixFirst, "tenant-a");
  EXPECT_EQ(info.prefixSecond, "dev1");
  EXPECT_EQ(info.oPart, "o 1");
  // Rebuilding emits only the non-empty groups and drops a sequence of "0".
  EXPECT_EQ(getWinImageName(info), "D(c:)O(o 1)V(v)S(s).img");  // sequence 0 left out, prefix takes no part
}

TEST(WinImageName, NumberedForm) {
  ImageNameInfo info;
  info.oPart = "stale";
  // Numbered form: the text before "__|__" goes to dPart and the digits after it to sPart.
  ASSERT_TRUE(parseWinObjectPath("vol__|__42.img", info));
  EXPECT_EQ(info.numberedForm, 1);
  EXPECT_EQ(info.dPart, "vol");
  EXPECT_EQ(info.sPart, "42");
  // The "stale" value set before parsing is cleared, so a successful parse resets fields it does
  // not fill.
  EXPECT_EQ(info.oPart, "");
  EXPECT_EQ(getWinImageUuid(info), "vol__|__42");
  EXPECT_EQ(getWinImageName(info), "vol__|__42.img");

  // No extension is needed in the path, and a bare number after the prefix gives an empty dPart;
  // rebuilding still appends ".img".
  ASSERT_TRUE(parseWinObjectPath("7/a/b/42_{3}", info));
  EXPECT_EQ(info.dPart, "");
  EXPECT_EQ(info.prefixNumber, "7");
  EXPECT_EQ(getWinImageUuid(info), "42");
  EXPECT_EQ(getWinImageName(info), "42_{3}.img");
}

TEST(WinImageName, NoMatchLeavesInfoUnchanged) {
  ImageNameInfo info;
  info.dPart = "keep";
  // Covers empty input, an unclosed group, a numbered form without digits, trailing text after a
  // group, and a prefix without an extension.
  for (const char* path : {"", "D(x", "vol__|__.img", "D(x)garbage", "a/b/D(x)"}) {
    EXPECT_FALSE(parseWinObjectPath(path, info)) << path;
    EXPECT_EQ(info.dPart, "keep");
  }
  ImageNameInfo empty;
  // An info with nothing set rebuilds to the empty string.
  EXPECT_EQ(getWinImageName(empty), "");
}

}  // namespace
