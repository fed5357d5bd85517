// DeviceInfo read from fixture outputs through a scripted executor, its
// partial failures, and one run through the real executor and stand-in tools.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kit/test-hooks.h"
#include "macos-system/interface-hooks.h"
#include "macos-system/test-hooks.h"
#include "platform/mac/device-info/device-info.h"
#include "tests/support/fake-tools.h"
#include "tests/client/lib/platform/mac/device-info/device-info-script.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"

namespace {

using macos_system::testing::FakeInterface;
using Strings = std::vector<std::string>;

// The five commands initialize runs, in the order the tests script them. The serial pipeline keeps
// the first word after the first ':' of the Serial line.
const char* const kVersion = "sysctl -n kern.osproductversion";
const char* const kKernel = "sysctl -n kern.version";
const char* const kModel = "sysctl -n hw.model";
const char* const kProduct = "sw_vers -productName";
const char* const kSerial = "system_profiler SPHardwareDataType | grep Serial | cut -d ':' -f2 | cut -d ' ' -f2";

class DeviceInfoTest : public ::testing::Test {
 protected:
  // Hooks are reset before fixing the host: 34359738368 bytes of memory, 12 logical CPUs, and
  // three interfaces. The loopback has no MAC, en0 has a MAC and an IPv4 address, and vmenet0 has
  // a MAC but no address.
  void SetUp() override {
    macos_system::testing::reset();
    macos_system::testing::setSysctlInt64("hw.memsize", 34359738368LL);  // 32 GiB
    macos_system::testing::setSysctlInt32("hw.logicalcpu", 12);
    // setInterfaces reports success as a bool, and the test stops here if the fake list is
    // rejected.
    ASSERT_TRUE(macos_system::testing::setInterfaces({
        FakeInterface::link("lo0", {}),
        FakeInterface::link("en0", {0x3c, 0x22, 0xfb, 0x91, 0x0a, 0x4e}),
        FakeInterface::link("vmenet0", {0x00, 0x50, 0x56, 0x01, 0x02, 0x03}),
        FakeInterface::inet("en0", "192.168.1.23"),
    }));
  }
  // Both the sysctl hooks and the interface list are global, so they are cleared for later suites.
  void TearDown() override {
    macos_system::testing::reset();
    macos_system::testing::clearInterfaces();
  }

  // Scripts the five commands with the outputs kept under host/<host>/.
  static std::shared_ptr<ScriptedExecutor> hostScript(const std::string& host) {
    auto executor = std::make_shared<ScriptedExecutor>();
    // Each fixture output goes to its command; the order of the expect calls is the order in which
    // calls are expected.
    executor->expect(kVersion, 0, readFixture("host/" + host + "/osproductversion.txt"))
        .expect(kKernel, 0, readFixture("host/" + host + "/kern-version.txt"))
        .expect(kModel, 0, readFixture("host/" + host + "/hw-model.txt"))
        .expect(kProduct, 0, readFixture("host/" + host + "/product-name.txt"))
        .expect(kSerial, 0, readFixture("host/" + host + "/serial.txt"));
    return executor;
  }
};

TEST_F(DeviceInfoTest, AppleSiliconMac) {
  auto executor = hostScript("apple-silicon");
  DeviceInfo info;
  ASSERT_EQ(info.initialize(executor), 0);
  // consumed() is true only when every scripted command was called; pending() names those that
  // were not.
  EXPECT_TRUE(executor->consumed()) << executor->pending();
  // The version text is the product version plus "-x64-" plus the arch suffix, so "-x64" appears
  // even on an ARM kernel.
  EXPECT_EQ(info.getOsVersion(), "14.2.1-x64-arm");
  EXPECT_EQ(info.getMacOsVersion(), "14.2.1");
  EXPECT_EQ(info.getOsDistro(), "macOS 14");
  EXPECT_EQ(info.getOsArch(), "arm");
  EXPECT_TRUE(info.isArm());
  EXPECT_EQ(info.getHwModel(), "Mac14,12");
  // 34359738368 / 1048576 = 32768 MiB.
  EXPECT_EQ(info.getMemorySize(), 32768);
  EXPECT_EQ(info.getCpuNumber(), 12);
  EXPECT_EQ(info.getUuid(), "H7QX2J9KLM");
  // Only en0's MAC is reported, in upper-case hex joined by colons; the loopback and vmenet0 are
  // left out.
  EXPECT_EQ(info.getMAC(), (Strings{"3C:22:FB:91:0A:4E"}));
  // The kernel version stays empty even though kern.version was read.
  EXPECT_EQ(info.getKernelVersion(), "");

  // Each fact is one try, no time-out, logged compactly.
  for (const ScriptedExecutor::Call& call : executor->calls()) {
    EXPECT_EQ(call.tries, 1) << call.command;
    EXPECT_EQ(call.timeoutSeconds, 0) << call.command;
    EXPECT_TRUE(call.log) << call.command;
    EXPECT_TRUE(call.compact) << call.command;
  }
}

TEST_F(DeviceInfoTest, IntelMac) {
  // 17179869184 bytes is 16384 MiB.
  macos_system::testing::setSysctlInt64("hw.memsize", 17179869184LL);
  macos_system::testing::setSysctlInt32("hw.logicalcpu", 16);
  auto executor = hostScript("intel");
  DeviceInfo info;
  ASSERT_EQ(info.initialize(executor), 0);
  EXPECT_EQ(info.getOsVersion(), "13.6-x64-intel");
  EXPECT_EQ(info.getMacOsVersion(), "13.6");
  EXPECT_EQ(info.getOsDistro(), "macOS 13");
  EXPECT_EQ(info.getOsArch(), "x64");
  EXPECT_FALSE(info.isArm());
  EXPECT_EQ(info.getHwModel(), "MacBookPro16,1");
  EXPECT_EQ(info.getMemorySize(), 16384);
  EXPECT_EQ(info.getCpuNumber(), 16);
  EXPECT_EQ(info.getUuid(), "C02ZK1QXMD6N");
}

TEST_F(DeviceInfoTest, MemoryIsWholeMiBRoundedDown) {
  // Integer division by 1048576: 17179869183 gives 16383.99…, which becomes 16383, and 1048575
  // gives 0.
  const std::pair<long long, int> cases[] = {
      {17179869184LL, 16384}, {17179869183LL, 16383}, {1048575LL, 0}, {1048576LL, 1}};
  for (const auto& c : cases) {
    macos_system::testing::setSysctlInt64("hw.memsize", c.first);
    auto executor = std::make_shared<ScriptedExecutor>();
    expectDeviceInfoCommands(*executor);
    DeviceInfo info;
    ASSERT_EQ(info.initialize(executor), 0);
    EXPECT_EQ(info.getMemorySize(), c.second) << c.first;
  }
}

TEST_F(DeviceInfoTest, DistributionAndSuffixesFollowProductVersionAndKernel) {
  // The distro is "macOS N" only for "Mac OS X" with 10 or "macOS" with 11 to 15. RELEASE_ARM64
  // gives "-arm" and arm, and RELEASE_X86_64 gives "-intel" and x64.
  struct Case {
    std::string version, product, kernel;
    std::string osVersion, distro, arch;
    bool arm;
  } const cases[] = {
      {"10.15.7\n", "Mac OS X\n", "Darwin 19.6.0; RELEASE_X86_64\n", "10.15.7-x64-intel", "macOS 10", "x64", false},
      {"16.0\n", "macOS\n", "Darwin 25.0.0; RELEASE_ARM64_T8103\n", "16.0-x64-arm", "macOS", "arm", true},
      {"11.7.10\n", "macOS\n", "RELEASE_ARM64\n", "11.7.10-x64-arm", "macOS 11", "arm", true},
      {"15.1\n", "macOS\n", "RELEASE_X86_64\n", "15.1-x64-intel", "macOS 15", "x64", false},
      {"12.7\n", "Mac OS X\n", "RELEASE_X86_64\n", "12.7-x64-intel", "macOS", "x64", false},
      {"10.15.7\n", "macOS\n", "RELEASE_X86_64\n", "10.15.7-x64-intel", "macOS", "x64", false},
      // A kernel naming neither: "-x86" and "-intel", and an arch text of "arm".
      {"14.2\n", "macOS\n", "Darwin Kernel\n", "14.2-x86-intel", "macOS 14", "arm", false},
      // Only the first line of each output counts.
      {"14.3\nextra\n", "macOS\nmore\n", "plain\nRELEASE_ARM64\n", "14.3-x86-intel", "macOS 14", "arm", false},
  };
  for (const Case& c : cases) {
    auto executor = std::make_shared<ScriptedExecutor>();
    executor->expect(kVersion, 0, c.version)
        .expect(kKernel, 0, c.kernel)
        .expect(kModel, 0, "Mac14,12\n")
        .expect(kProduct, 0, c.product)
        .expect(kSerial, 0, "S1\n");
    DeviceInfo info;
    // None of these inputs makes initialize fail; they only change the derived texts.
    ASSERT_EQ(info.initialize(executor), 0) << c.version;
    EXPECT_EQ(info.getOsVersion(), c.osVersion) << c.version;
    EXPECT_EQ(info.getOsDistro(), c.distro) << c.version;
    EXPECT_EQ(info.getOsArch(), c.arch) << c.version;
    EXPECT_EQ(info.isArm(), c.arm) << c.version;
  }
}

TEST_F(DeviceInfoTest, UnreadableMajorVersionStillSucceeds) {
  auto executor = std::make_shared<ScriptedExecutor>();
  // "beta" as the product version has no leading number.
  expectDeviceInfoCommands(*executor, "beta");
  kit::testing::LogCapture log;
  DeviceInfo info;
  EXPECT_EQ(info.initialize(executor), 0);
  EXPECT_TRUE(log.contains("version parse failed"));
  EXPECT_TRUE(log.contains("macOS parseVerison failed"));
  // Without a major version the distro falls back to a plain "macOS", while the raw text still
  // feeds the version string.
  EXPECT_EQ(info.getOsDistro(), "macOS");
  EXPECT_EQ(info.getOsVersion(), "beta-x64-arm");
}

// Which step fails, and what must be known afterwards.
struct FailureCase {
  const char* name;
  std::string failingCommand;  // empty: a sysctlbyname value is missing
  std::string missingSysctl;
  std::string message;
  // How many commands the executor saw before initialize gave up.
  size_t commandsRun;
  std::string macOsVersion, model;
  int memory, cpus;
};

// Facts are read in this order: version, kernel, model, memory, CPU count, product, serial. The
// first failure returns -1, facts read before it are kept, and the derived facts stay empty.
TEST_F(DeviceInfoTest, FirstFailingFactStopsAndKeepsWhatWasRead) {
  const FailureCase cases[] = {
      {"version", kVersion, "", "get kern.osproductversion failed", 1, "", "", 0, 0},
      {"kernel", kKernel, "", "get kern.version failed", 2, "14.2.1", "", 0, 0},
      {"model", kModel, "", "get hw.model failed", 3, "14.2.1", "", 0, 0},
      {"memory", "", "hw.memsize", "get hw.memsize failed", 3, "14.2.1", "Mac14,12", 0, 0},
      {"cpus", "", "hw.logicalcpu", "get hw.physicalcpu failed", 3, "14.2.1", "Mac14,12", 32768, 0},
      {"product", kProduct, "", "get productName failed", 4, "14.2.1", "Mac14,12", 32768, 12},
      {"serial", kSerial, "", "serial number", 5, "14.2.1", "Mac14,12", 32768, 12},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole loop, so each case restores both sysctls before removing one.
    macos_system::testing::reset();
    macos_system::testing::setSysctlInt64("hw.memsize", 34359738368LL);
    macos_system::testing::setSysctlInt32("hw.logicalcpu", 12);
    // A missing sysctl ends the run after the three commands before it.
    if (!c.missingSysctl.empty()) macos_system::testing::removeSysctl(c.missingSysctl);

    auto executor = std::make_shared<ScriptedExecutor>();
    const std::pair<std::string, std::string> steps[] = {{kVersion, "14.2.1\n"},
                                                         {kKernel, "Darwin; RELEASE_ARM64_T6020\n"},
                                                         {kModel, "Mac14,12\n"},
                                                         {kProduct, "macOS\n"},
                                                         {kSerial, "H7QX2J9KLM\n"}};
    // Steps are scripted up to and including the failing one, so no later command is expected.
    // With no failing command, all five are scripted but only the first three get called.
    for (const auto& step : steps) {
      bool fails = step.first == c.failingCommand;
      // The failing step exits with 1 and has no output.
      executor->expect(step.first, fails ? 1 : 0, fails ? "" : step.second, fails ? "no such key" : "");
      if (fails) break;
    }
    kit::testing::LogCapture log;
    DeviceInfo info;
    EXPECT_EQ(info.initialize(executor), -1);
    EXPECT_EQ(executor->calls().size(), c.commandsRun);
    bool logged = false;
    for (const auto& line : log.lines())
      if (line.level == 3 && line.component == "default_component" &&
          line.text.find(c.message) != std::string::npos)
        logged = true;
    EXPECT_TRUE(logged) << c.message;

    EXPECT_EQ(info.getMacOsVersion(), c.macOsVersion);
    EXPECT_EQ(info.getHwModel(), c.model);
    EXPECT_EQ(info.getMemorySize(), c.memory);
    EXPECT_EQ(info.getCpuNumber(), c.cpus);
    // Even the serial case, where every other fact was read, leaves the serial, version text,
    // distro, arch and MAC list unset.
    EXPECT_EQ(info.getUuid(), "");
    EXPECT_EQ(info.getOsVersion(), "");
    EXPECT_EQ(info.getOsDistro(), "");
    EXPECT_FALSE(info.isArm());
    EXPECT_TRUE(info.getMAC().empty());
  }
}

// The second run reads a new product version, then fails at the model. The model and the derived
// version text keep the values from the first run.
TEST_F(DeviceInfoTest, SecondInitializeOverwritesWhatItReaches) {
  DeviceInfo info;
  ASSERT_EQ(info.initialize(hostScript("intel")), 0);
  auto executor = std::make_shared<ScriptedExecutor>();
  // The model call exits 1, so product and serial are never asked.
  executor->expect(kVersion, 0, "14.2.1\n").expect(kKernel, 0, "RELEASE_ARM64\n").expect(kModel, 1);
  EXPECT_EQ(info.initialize(executor), -1);
  EXPECT_EQ(info.getMacOsVersion(), "14.2.1");
  EXPECT_EQ(info.getHwModel(), "MacBookPro16,1");
  EXPECT_EQ(info.getOsVersion(), "13.6-x64-intel");
}

TEST_F(DeviceInfoTest, UninitialisedAndNullExecutor) {
  DeviceInfo info;
  EXPECT_EQ(info.getOsVersion(), "");
  EXPECT_EQ(info.getMacOsVersion(), "");
  EXPECT_EQ(info.getMemorySize(), 0);
  EXPECT_EQ(info.getCpuNumber(), 0);
  EXPECT_FALSE(info.isArm());
  EXPECT_TRUE(info.getMAC().empty());
  // A null executor returns -1 and leaves every fact as it was.
  EXPECT_EQ(info.initialize(nullptr), -1);
  EXPECT_EQ(info.getOsVersion(), "");
  EXPECT_EQ(DeviceInfo::getInstance(), DeviceInfo::getInstance());
}

// A reader thread starts in the middle of initialize and must still get the final text, not the
// empty one held at that moment.
TEST_F(DeviceInfoTest, GetterDuringInitializeWaitsForTheFacts) {
  DeviceInfo info;
  std::future<std::string> seen;
  // Another thread asks once the first command has been answered.
  auto withReader = std::make_shared<ScriptedExecutor>();
  // The hook runs right after the version command is answered. It captures info and seen by
  // reference, and both outlive the thread.
  withReader->expect(kVersion, 0, "14.2.1\n").then([&] {
    seen = std::async(std::launch::async, [&info] { return info.getOsVersion(); });
  });
  withReader->expect(kKernel, 0, "RELEASE_ARM64\n")
      .expect(kModel, 0, "Mac14,12\n")
      .expect(kProduct, 0, "macOS\n")
      .expect(kSerial, 0, "S\n");
  ASSERT_EQ(info.initialize(withReader), 0);
  // valid() shows the hook really ran; get() then waits for the reader.
  ASSERT_TRUE(seen.valid());
  EXPECT_EQ(seen.get(), "14.2.1-x64-arm");
}

// initialize() with no executor runs the commands for real, against scripts that FakeTools
// provides.
TEST_F(DeviceInfoTest, RealExecutorWithStandInTools) {
  FakeTools tools;
  // The script answers by its first two arguments and exits 1 for any other query.
  tools.add("sysctl",
            "case \"$1 $2\" in\n"
            "  '-n kern.osproductversion') echo 14.2.1 ;;\n"
            "  '-n kern.version') cat '" + fixturePath("host/apple-silicon/kern-version.txt") + "' ;;\n"
            "  '-n hw.model') echo Mac14,12 ;;\n"
            "  *) exit 1 ;;\n"
            "esac");
  tools.add("sw_vers", "[ \"$1\" = -productName ] && echo macOS");
  tools.addPrinting("system_profiler", fixturePath("host/system-profiler-hardware.txt"));
  DeviceInfo info;
  ASSERT_EQ(info.initialize(), 0);
  EXPECT_EQ(info.getOsVersion(), "14.2.1-x64-arm");
  EXPECT_EQ(info.getOsDistro(), "macOS 14");
  EXPECT_EQ(info.getHwModel(), "Mac14,12");
  EXPECT_EQ(info.getUuid(), "H7QX2J9KLM");  // cut out of the hardware overview by the command's own pipeline
  // Memory still comes from the sysctl hook set in SetUp, not from a command.
  EXPECT_EQ(info.getMemorySize(), 32768);
}

}  // namespace
