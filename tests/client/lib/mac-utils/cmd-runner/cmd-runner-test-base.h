// A command runner over a scripted executor, with its pauses recorded instead
// of slept.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"

// The tries, time-out and log switch of one call, compared in one go.
struct CallShape {
  int tries;
  int timeout;
  bool log;
  bool operator==(const CallShape& other) const {
    return tries == other.tries && timeout == other.timeout && log == other.log;
  }
};

inline std::ostream& operator<<(std::ostream& out, const CallShape& run) {
  return out << "{tries " << run.tries << ", timeout " << run.timeout << ", log " << run.log << "}";
}

class CmdRunnerTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(executor->consumed()) << "commands never run:\n" << executor->pending(); }

  // The tries, time-out and log switch of call `index`.
  CallShape runOf(size_t index) const {
    const auto calls = executor->calls();
    if (index >= calls.size()) {
      ADD_FAILURE() << "no call " << index;
      return CallShape{-100, -100, false};
    }
    return CallShape{calls[index].tries, calls[index].timeoutSeconds, calls[index].log};
  }

  std::shared_ptr<ScriptedExecutor> executor = std::make_shared<ScriptedExecutor>();
  std::vector<unsigned int> pauses;
  int mountChecks = 0;
  kit::testing::LogCapture logs;
  CmdRunner runner{executor, [this](unsigned int ms) { pauses.push_back(ms); },
                   [this]() {
                     ++mountChecks;
                     return executor->sibling();
                   }};
};

// Commands as the template table writes them.
inline std::string diskInfoCommand(const std::string& device) { return "diskutil info -plist '" + device + "'"; }
inline const std::string APFS_LIST = "diskutil apfs list -plist";
inline const std::string DISK_LIST = "diskutil list -plist";
inline std::string listOneDisk(const std::string& disk) { return "diskutil list -plist '" + disk + "'"; }
inline std::string lsofVolume(const std::string& volume) { return "lsof +f -- '/dev/" + volume + "'"; }

// The disk information of the unmounted volume disk3s5 ("Archive"), and the
// same volume mounted at `mountPoint`.
inline std::string unmountedInfo() { return readFixture("diskutil/info-volume-unmounted.plist"); }
inline std::string mountedInfo(const std::string& mountPoint = "/Volumes/Archive") {
  std::string text = readFixture("diskutil/info-volume-mounted.plist");
  const std::string from = "<string>/Volumes/Archive</string>";
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), "<string>" + mountPoint + "</string>");
  return text;
}
