// The phase lines a restore's log answers "where did the time go" with: their
// exact form, which a benchmark script parses, and one line per phase.
#include "runner/phase-timer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "kit/test-hooks.h"

namespace {

using kit::testing::LogCapture;
using Recovery::PhaseTimer;

// The phase lines captured, from "Phase timing:" on.
std::vector<std::string> phaseLines(const LogCapture& log) {
  // Keeps each captured line from "Phase timing: " on, and checks that every such line was written
  // at level 6 under the DEFAULT tag.
  std::vector<std::string> lines;
  for (const kit::testing::LogLine& line : log.lines()) {
    const size_t at = line.text.find("Phase timing: ");
    if (at == std::string::npos) continue;
    EXPECT_EQ(line.level, 6) << "at INFO";
    EXPECT_EQ(line.tag, "DEFAULT") << "in the main log";
    lines.push_back(line.text.substr(at));
  }
  return lines;
}

TEST(PhaseTimerTest, EachPhaseLogsOneLineOfTheFixedForm) {
  // The capture is opened before the timers so the lines their destructors write at scope end are
  // caught.
  LogCapture log;
  {
    PhaseTimer job = PhaseTimer::job("sign-in");
    PhaseTimer image(PhaseTimer::Image, "CTR9_VG1_{1}.img", "asr");
    image.setBytes(67108864);
    image.finish();
    // The second finish() writes no second line.
    image.finish();  // once only
    PhaseTimer dropped(PhaseTimer::Image, "CTR9_VG1_{1}.img", "prefetch");
    dropped.drop();
    PhaseTimer added(PhaseTimer::Image, "", "teardown");
    added.addMilliseconds(1234);
    EXPECT_GE(added.elapsedMs(), 1234u);
  }
  PhaseTimer::log(PhaseTimer::Job, "-", "total", 7);
  const std::vector<std::string> lines = phaseLines(log);
  // Four lines in this order: image's asr (its explicit finish), teardown and then sign-in
  // (destructors run in reverse order of declaration), and the static total; the dropped timer
  // writes none.
  ASSERT_EQ(lines.size(), 4u);
  const std::regex form(R"(Phase timing: scope=(job|image) image=(\S+) phase=([a-z-]+) ms=(\d+)( bytes=(\d+))?)");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, form)) << line;
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(lines[0], parts, form));
  EXPECT_EQ(parts[1], "image");
  EXPECT_EQ(parts[2], "CTR9_VG1_{1}.img");
  EXPECT_EQ(parts[3], "asr");
  EXPECT_EQ(parts[6], "67108864");
  // An empty image name is written as "-".
  EXPECT_EQ(lines[1].rfind("Phase timing: scope=image image=- phase=teardown ms=", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("Phase timing: scope=job image=- phase=sign-in ms=", 0), 0u) << lines[2];
  // The static log writes the given 7 ms exactly and, with no bytes given, no bytes part.
  EXPECT_EQ(lines[3], "Phase timing: scope=job image=- phase=total ms=7");
}

}  // namespace
