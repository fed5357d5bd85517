// simdisk: another process's view of the virtual disks of sim-kextd, as macOS
// tools would see them.
//
//   simdisk list                          "id size write-protected name" lines
//   simdisk read DISK OFFSET LENGTH       the bytes, to standard output
//   simdisk knob TEXT...                  a fault knob of the simulator
//   simdisk counters                      what the simulator saw, "name value" lines
//
// DISK is a device id, the name given at add, or the media name. The daemon is
// the one $CORVESSA_SIM_KEXTD names.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sim-kext/sim-kext-client.h"

namespace {
int usage() {
  std::fprintf(stderr, "usage: simdisk list | read DISK OFFSET LENGTH | knob TEXT... | counters\n");
  return 64;
}

bool parseNumber(const char* text, unsigned long long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text, &end, 0);
  return errno == 0 && end != text && *end == 0 && text[0] != '-';
}

int32_t resolve(simkext::SimKextClient& client, const std::string& disk) {
  unsigned long long id = 0;
  if (parseNumber(disk.c_str(), id) && id <= INT32_MAX) return static_cast<int32_t>(id);
  return client.findDevice(disk);
}
}  // namespace

int main(int argc, char** argv) {
  const char* socketPath = std::getenv("CORVESSA_SIM_KEXTD");
  if (!socketPath || !*socketPath) {
    std::fprintf(stderr, "simdisk: no simulated kernel (CORVESSA_SIM_KEXTD is not set)\n");
    return 71;
  }
  if (argc < 2) return usage();
  simkext::SimKextClient client(socketPath);
  const std::string command = argv[1];
  if (command == "list" && argc == 2) {
    std::vector<simkext::SimDevice> devices;
    if (!client.devices(devices)) {
      std::fprintf(stderr, "simdisk: cannot reach sim-kextd at %s\n", socketPath);
      return 71;
    }
    for (const auto& device : devices)
      std::printf("%d %llu %d %s\n", device.id, static_cast<unsigned long long>(device.size),
                  device.writeProtected ? 1 : 0, device.name.c_str());
    return 0;
  }
  if (command == "read" && argc == 5) {
    unsigned long long offset = 0, length = 0;
    if (!parseNumber(argv[3], offset) || !parseNumber(argv[4], length)) return usage();
    const int32_t id = resolve(client, argv[2]);
    if (id < 0) {
      std::fprintf(stderr, "simdisk: no disk %s\n", argv[2]);
      return 1;
    }
    constexpr unsigned long long kPiece = 4 * 1024 * 1024;
    std::vector<char> buffer(static_cast<size_t>(std::min(length, kPiece)));
    for (unsigned long long done = 0; done < length;) {
      const unsigned long long piece = std::min(kPiece, length - done);
      int result = client.read(id, offset + done, piece, buffer.data());
      if (result != 0) {
        std::fprintf(stderr, "simdisk: read of disk %d failed: %s\n", id, std::strerror(-result));
        return 1;
      }
      if (std::fwrite(buffer.data(), 1, piece, stdout) != piece) return 1;
      done += piece;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (command == "knob" && argc >= 3) {
    std::string knob;
    for (int i = 2; i < argc; ++i) knob += (i > 2 ? " " : "") + std::string(argv[i]);
    if (client.applyKnob(knob) != 0) {
      std::fprintf(stderr, "simdisk: knob refused: %s\n", knob.c_str());
      return 1;
    }
    return 0;
  }
  if (command == "counters" && argc == 2) {
    const std::string counters = client.countersText();
    if (counters.empty()) {
      std::fprintf(stderr, "simdisk: cannot reach sim-kextd at %s\n", socketPath);
      return 71;
    }
    std::fputs(counters.c_str(), stdout);
    return 0;
  }
  return usage();
}
