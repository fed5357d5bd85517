// Scripts the commands DeviceInfo::initialize runs, so that a test can describe
// the host it needs in one line:
//
//   auto executor = std::make_shared<ScriptedExecutor>();
//   expectDeviceInfoCommands(*executor, "14.2.1", true);   // macOS 14, Apple silicon
//   ASSERT_EQ(DeviceInfo::getInstance()->initialize(executor), 0);
//
// Memory and CPU count come from sysctlbyname (the host's own values unless a
// test sets them through macos-system/test-hooks.h), the MAC list from the
// interface list (macos-system/interface-hooks.h).
#pragma once

#include <string>

#include "tests/support/scripted-executor.h"

// The five commands, answered for a Mac on `macOsVersion`, with an Apple
// silicon kernel or an Intel one, product "macOS" (or "Mac OS X" for 10.x),
// model "Mac14,12" or "MacBookPro16,1" and serial number `serial`.
inline void expectDeviceInfoCommands(ScriptedExecutor& executor, const std::string& macOsVersion = "14.2.1",
                                     bool appleSilicon = true, const std::string& serial = "H7QX2J9KLM") {
  const std::string kernel =
      appleSilicon ? "Darwin Kernel Version 23.2.0: Wed Nov 15 21:55:06 PST 2023; "
                     "root:xnu-10002.61.3~2/RELEASE_ARM64_T6020\n"
                   : "Darwin Kernel Version 22.6.0: Wed Jul  5 22:22:05 PDT 2023; "
                     "root:xnu-8796.141.3~6/RELEASE_X86_64\n";
  const std::string product = macOsVersion.compare(0, 3, "10.") == 0 ? "Mac OS X\n" : "macOS\n";
  executor.expect("sysctl -n kern.osproductversion", 0, macOsVersion + "\n")
      .expect("sysctl -n kern.version", 0, kernel)
      .expect("sysctl -n hw.model", 0, appleSilicon ? "Mac14,12\n" : "MacBookPro16,1\n")
      .expect("sw_vers -productName", 0, product)
      .expect("system_profiler SPHardwareDataType | grep Serial | cut -d ':' -f2 | cut -d ' ' -f2", 0,
              serial + "\n");
}
