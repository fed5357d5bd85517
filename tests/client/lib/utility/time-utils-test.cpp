/*
 * Checks getLocalTimeOffset, which returns the local offset from UTC in seconds, positive east,
 * under POSIX TZ strings that TzScope sets and then restores, along with its single debug-level
 * log line.
 */
#include "utility/time-utils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "kit/test-hooks.h"

namespace {

// Puts back the TZ the process had.
class TzScope {
 public:
  TzScope() {
    const char* tz = getenv("TZ");
    had_ = tz != nullptr;
    // The old TZ is stored so the destructor can restore it, or unset TZ if it was absent, and
    // then call tzset.
    if (had_) old_ = tz;
  }
  ~TzScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // set does not call tzset, so getLocalTimeOffset must pick up a changed TZ by itself.
  void set(const char* tz) { setenv("TZ", tz, 1); }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(GetLocalTimeOffset, FollowsTheZone) {
  TzScope scope;
  // POSIX zone texts count hours west, so "XST3:30" is -0330.
  struct Case {
    const char* tz;
    int offset;
  } cases[] = {{"XST3:30", -12600}, {"UTC0", 0}, {"CST-8", 28800}, {"NPT-5:45", 20700}, {"HST10", -36000}};
  for (const Case& c : cases) {
    scope.set(c.tz);
    EXPECT_EQ(getLocalTimeOffset(), c.offset) << c.tz;
  }
}

TEST(GetLocalTimeOffset, LogsTheOffsetAtDebugLevel) {
  TzScope scope;
  scope.set("XST3:30");
  kit::testing::LogCapture log;
  getLocalTimeOffset();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 7);
  EXPECT_EQ(log.lines()[0].component, "utility_debug");
  EXPECT_NE(log.lines()[0].text.find("current time offset: -12600\n"), std::string::npos);
}

}  // namespace
