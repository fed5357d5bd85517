// The computer name read from a stand-in scutil.
#include <gtest/gtest.h>

#include <string>

#include "kit/test-hooks.h"
#include "platform/mac/device-info/computer-name.h"
#include "tests/support/fake-tools.h"

namespace {

struct NameCase {
  std::string output;
  int status;
  std::string byPlatform;
  std::string trimmed;
  std::string logged;  // a text the log must hold, or empty
};

TEST(ComputerName, ReadsTheFirstLineOfScutil) {
  // A whitespace-only line stays unchanged even after trimming. Exit status 1 yields empty strings
  // and a logged failure. 1100 characters are cut to 1024, and the log says the buffer was too
  // small.
  const NameCase cases[] = {
      {"  Studio Mac \n", 0, "  Studio Mac ", "Studio Mac", ""},
      {"Office iMac\nsecond line\n", 0, "Office iMac", "Office iMac", ""},
      {"\tMac\r\n", 0, "\tMac\r", "Mac", ""},
      {"Name", 0, "Name", "Name", ""},
      {" \t\r\n", 0, " \t\r", " \t\r", ""},
      {"", 0, "", "", ""},
      {"Studio Mac\n", 1, "", "", "exec command 'scutil --get ComputerName' failed, errno 1"},
      {std::string(1100, 'n'), 0, std::string(1024, 'n'), std::string(1024, 'n'), "buffer size too small"},
  };
  for (const NameCase& c : cases) {
    FakeTools tools;
    std::string output = tools.writeFile("name.txt", c.output);
    // Answers only the one query the system makes.
    tools.add("scutil", "[ \"$*\" = '--get ComputerName' ] || exit 7\ncat '" + output + "'\nexit " +
                            std::to_string(c.status));
    kit::testing::LogCapture log;
    EXPECT_EQ(getComputerNameByPlatform(), c.byPlatform) << '"' << c.output << '"';
    EXPECT_EQ(getComputerName(), c.trimmed) << '"' << c.output << '"';
    if (!c.logged.empty()) {
      // Each case calls the two functions once apiece, so each failure text appears twice, both
      // times under utility_debug.
      EXPECT_EQ(log.count(c.logged), 2u) << c.logged;
      for (const auto& line : log.lines()) EXPECT_EQ(line.component, "utility_debug");
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

}  // namespace
