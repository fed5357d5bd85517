// kextstat and kextload of the simulated Mac, one program named by argv[0].
//
//   kextstat                 the loaded extensions, one "Name (Version)" line each
//   kextload BUNDLE-PATH     loads the bundle whose Info.plist names its identifier
//
// The simulated kernel is sim-kextd at $CORVESSA_SIM_KEXTD. Only what the
// system reads is printed; anything else is refused with a message.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sim-kext/kext-bundle.h"
#include "sim-kext/sim-kext-client.h"

namespace {
constexpr const char* kVersion = "2.0.0";
constexpr int kUsage = 64;
constexpr int kUnavailable = 71;

std::string baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

int kextstat(simkext::SimKextClient& client, int argc) {
  if (argc != 1) {
    std::fprintf(stderr, "kextstat: options are not supported by this system\n");
    return kUsage;
  }
  std::vector<std::string> bundles;
  if (!client.loadedBundles(bundles)) {
    std::fprintf(stderr, "kextstat: cannot reach the kernel at %s\n", client.socketPath().c_str());
    return kUnavailable;
  }
  std::printf("Index Refs Name (Version)\n");
  int index = 1;
  for (const std::string& bundle : bundles) std::printf("%5d %4d %s (%s)\n", index++, 0, bundle.c_str(), kVersion);
  return 0;
}

int kextload(simkext::SimKextClient& client, int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: kextload BUNDLE-PATH\n");
    return kUsage;
  }
  const std::string bundleId = simkext::readKextBundleId(argv[1]);
  if (bundleId.empty()) {
    std::fprintf(stderr, "kextload: %s: not a kernel extension bundle\n", argv[1]);
    return 1;
  }
  std::vector<std::string> bundles;
  if (!client.loadedBundles(bundles)) {
    std::fprintf(stderr, "kextload: cannot reach the kernel at %s\n", client.socketPath().c_str());
    return kUnavailable;
  }
  if (client.loadBundle(bundleId) != 0) {
    std::fprintf(stderr, "kextload: %s: no kernel extension %s in this system\n", argv[1], bundleId.c_str());
    return 1;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string tool = baseName(argv[0]);
  const char* socketPath = std::getenv("CORVESSA_SIM_KEXTD");
  if (!socketPath || !*socketPath) {
    std::fprintf(stderr, "%s: no simulated kernel (CORVESSA_SIM_KEXTD is not set)\n", tool.c_str());
    return kUnavailable;
  }
  simkext::SimKextClient client(socketPath);
  if (tool == "kextstat") return kextstat(client, argc);
  if (tool == "kextload") return kextload(client, argc, argv);
  std::fprintf(stderr, "%s: unknown tool name\n", tool.c_str());
  return kUsage;
}
