/*
 * Runs the mapping plan tool as a separate program on fixture files and checks its exit status and
 * printed output. A well-formed pair of inputs must print JSON equal to the golden mapping-info
 * fixture, while a missing file or a non-JSON version file must end with status 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "json/json-utils.h"
#include "tests/support/fixtures.h"
#include "tests/support/program-run.h"

namespace {

using ToolRun = ProgramRun;

// Runs the tool with the two arguments and collects its stdout.
ToolRun runTool(const std::string& local, const std::string& version) {
  return runProgram({MAPPING_PLAN_TOOL, local, version}, false);
}

TEST(MappingPlanTool, PrintsTheGoldenPlanOfTheWorkedExample) {
  const ToolRun run =
      runTool(fixturePath("wizard/two-container-local.json"), fixturePath("wizard/two-container-version.json"));
  ASSERT_EQ(run.status, 0);
  Json::Value printed;
  ASSERT_TRUE(JsonUtils::FromString(run.out, &printed, nullptr)) << run.out;
  // Compared as parsed JSON values, so the tool's indentation and key order do not matter.
  EXPECT_EQ(printed, JsonUtils::FromString(readFixture("wizard/two-container-mapping-info.json")));
}

TEST(MappingPlanTool, RefusesMissingOrMalformedInput) {
  EXPECT_EQ(runTool(fixturePath("wizard/no-such-file.json"), fixturePath("wizard/two-container-version.json")).status,
            2);
  EXPECT_EQ(runTool(fixturePath("wizard/two-container-local.json"), fixturePath("diskutil/add-volume.txt")).status, 2);
}

}  // namespace
