#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "json/json-utils.h"
#include "tests/support/fixtures.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs the tool with the two arguments (no shell words of their own) and
// collects its stdout; stderr is dropped.
ToolRun runTool(const std::string& local, const std::string& version) {
  const std::string command =
      std::string("'") + MAPPING_PLAN_TOOL + "' '" + local + "' '" + version + "' 2>/dev/null";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(MappingPlanTool, PrintsTheGoldenPlanOfTheWorkedExample) {
  const ToolRun run =
      runTool(fixturePath("wizard/two-container-local.json"), fixturePath("wizard/two-container-version.json"));
  ASSERT_EQ(run.status, 0);
  Json::Value printed;
  ASSERT_TRUE(JsonUtils::FromString(run.out, &printed, nullptr)) << run.out;
  EXPECT_EQ(printed, JsonUtils::FromString(readFixture("wizard/two-container-mapping-info.json")));
}

TEST(MappingPlanTool, RefusesMissingOrMalformedInput) {
  EXPECT_EQ(runTool(fixturePath("wizard/no-such-file.json"), fixturePath("wizard/two-container-version.json")).status,
            2);
  EXPECT_EQ(runTool(fixturePath("wizard/two-container-local.json"), fixturePath("diskutil/add-volume.txt")).status, 2);
}

}  // namespace
