// asr: "asr restore --source DEV --target DEV [--toSnapshot S] [--fromSnapshot S]
// --erase --noprompt --puppetstring --no-personalization --no-bless".
//
// Reads the source's bytes from a virtual disk of sim-kextd ($CORVESSA_SIM_KEXTD)
// the way macOS reads a disk: many requests of one size in flight at once. It
// writes them to the target's backing file and prints puppetstring progress on
// standard output, one line at a time: "XSTA", then per volume "PSTT", "PINF
// <percent>" at every tenth and "PSTP". A volume group (a source volume that is
// a member of a world group) gets one PSTT..PSTP pass per member, each over its
// share of the bytes.
//
// World members it reads:
//   a disk with "kext_device": the sim-kextd device (id or name) behind it,
//     from its "offset" (an attached image's start; 0 when absent); its
//     partitions are the ranges "offset"/"size" of that device, a container's
//     volumes are the range of its first store; a disk's "used" ranges
//     ([[offset, length], ...], from its label) are all asr copies of it, as
//     asr copies only a file system's allocated blocks;
//   the target's disk, partition or volume record may carry "file", a real
//     file that receives the bytes (truncated to the source's size first);
//     without it the bytes are read and dropped;
//   "asr": {"queue_depth": 4, "request_size": 1048576,
//           "fail": "49157" | "unmount" | "busy" | "inode" | "io",
//           "fail_after_percent": 0, "inode": 4242,
//           "hold": true, "silent_system": true,
//           "sources": ["<source volume name>", ...]}
//     a failure prints the text asr prints for it, exits 1 and, for "inode",
//     adds the kernel's line naming the inode to the world's "unified_log"
//     (which the log stand-in shows);
//     "hold": after its first line asr copies nothing until the world's "asr"
//     no longer says "hold" (it then goes on), or until nobody reads its
//     output any more (its service was killed: it ends with 1, as on a broken
//     pipe) - a restore caught while asr runs;
//     "silent_system": a volume group's first pass (its System volume, the
//     source itself) is copied without any PSTT, PINF or PSTP line, as asr
//     may do for the sealed System volume of an OS update;
//     "sources": "fail", "hold" and "silent_system" strike only restores of a
//     source volume of one of these names (every restore when absent).
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sim-kext/sim-kext-client.h"
#include "tool.h"

namespace {

struct Failure {
  const char* name;
  const char* text;  // what asr prints, on standard output
};

// The texts asr prints for the failures the restore tells apart.
const Failure kFailures[] = {
    {"49157", "Could not validate source - error 49157\n"},
    {"unmount", "Couldn't set up partitions on target device - operation UnmountPartition\n"},
    {"busy", "Could not restore - Resource busy\n"},
    {"inode", "Restore failed: error 49244\n"},
    {"io", "Restore failed: Input/output error\n"},
};

using Range = std::pair<uint64_t, uint64_t>;  // offset, length

struct Source {
  std::string device;  // sim-kextd id or name
  uint64_t offset = 0;
  uint64_t size = 0;
  int passes = 1;           // volumes of the group restored together
  std::vector<Range> used;  // what asr copies; all of it when empty
  std::string volumeName;   // of a container volume
};

const Failure& failureNamed(const std::string& name) {
  for (const Failure& f : kFailures)
    if (name == f.name) return f;
  return kFailures[0];
}

std::string deviceId(const std::string& path) { return path.rfind("/dev/", 0) == 0 ? path.substr(5) : path; }

std::string kextDevice(const Json::Value& disk) {
  const Json::Value& device = disk["kext_device"];
  return device.isNull() ? std::string() : device.asString();
}

// The device range behind a world record: a disk, one of its partitions, or a
// container volume (its container's first store).
bool resolveSource(World& world, const std::string& id, Source& source, std::string& error) {
  if (Json::Value* disk = world.disk(id)) {
    source.device = kextDevice(*disk);
    source.offset = (*disk)["offset"].asUInt64();  // an attached image's start on its device
    source.size = (*disk)["size"].asUInt64();
    for (const Json::Value& range : (*disk)["used"])
      source.used.emplace_back(range[0].asUInt64(), range[1].asUInt64());
  } else if (Json::Value* partition = world.partition(id)) {
    source.device = kextDevice(*world.diskOfPartition(id));
    source.offset = (*partition)["offset"].asUInt64();
    source.size = (*partition)["size"].asUInt64();
  } else {
    Json::Value* container = nullptr;
    Json::Value* volume = world.volume(id, &container);
    if (!volume || !(*container)["stores"].isArray() || (*container)["stores"].empty()) {
      error = "no source device " + id;
      return false;
    }
    if (!resolveSource(world, (*container)["stores"][0].asString(), source, error)) return false;
    source.volumeName = (*volume)["name"].asString();
    for (const Json::Value& group : (*container)["groups"])
      for (const Json::Value& member : group["members"])
        if (member.asString() == id) source.passes = std::max(1, static_cast<int>(group["members"].size()));
    return true;
  }
  if (source.device.empty()) {
    error = id + " is not a virtual disk";
    return false;
  }
  return true;
}

Json::Value* recordOf(World& world, const std::string& id) {
  if (Json::Value* disk = world.disk(id)) return disk;
  if (Json::Value* partition = world.partition(id)) return partition;
  return world.volume(id);
}

// Prints one whole line at once, so a reader never sees half a tag.
void say(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// The kernel's line for an inode failure, dated now, into the unified log.
bool logInodeError(uint64_t inode) {
  World world;
  if (!world.load() || !world.lock()) return false;
  Json::Value line;
  line["time"] = static_cast<Json::Int64>(std::time(nullptr));
  line["text"] = "kernel: (apfs) Error: disk inode check failed: ek " + std::to_string(inode) + " paddr 0x2f3a";
  world.root()["unified_log"].append(line);
  return world.save();
}

// The pieces of [begin, end) that asr copies: the source's used ranges
// there, or all of it.
std::vector<Range> piecesOf(const Source& source, uint64_t begin, uint64_t end) {
  if (source.used.empty()) return {{begin, end - begin}};
  std::vector<Range> pieces;
  for (const Range& range : source.used) {
    const uint64_t from = std::max(begin, range.first);
    const uint64_t to = std::min(end, range.first + range.second);
    if (from < to) pieces.emplace_back(from, to - from);
  }
  return pieces;
}

// Whether the world's "asr" knobs strike a restore of `source`.
bool strikes(const Json::Value& knobs, const Source& source) {
  if (!knobs.isMember("sources")) return true;
  for (const Json::Value& name : knobs["sources"])
    if (name.asString() == source.volumeName) return true;
  return false;
}

// Waits while the world's "asr" says "hold". False when nobody reads the
// output any more: a pipe's writing end then polls as an error.
bool holdWhileAsked() {
  for (;;) {
    World world;
    if (!world.load() || !world.root()["asr"].get("hold", false).asBool()) return true;
    pollfd out{STDOUT_FILENO, 0, 0};
    if (::poll(&out, 1, 50) > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return false;
  }
}

// Copies [begin, end) of the source with `depth` requests of `request` bytes in
// flight; `onBytes` is told of each finished request. False on the first
// failed read or write.
bool copyRange(simkext::SimKextClient& client, int32_t device, const Source& source, int targetFd, uint64_t begin,
               uint64_t end, uint64_t request, int depth, const std::function<void(uint64_t)>& onBytes,
               std::string& error) {
  std::atomic<uint64_t> next{begin};
  std::atomic<bool> failed{false};
  std::mutex errorMutex;
  auto work = [&] {
    std::vector<char> buffer(request);
    for (;;) {
      const uint64_t at = next.fetch_add(request);
      if (at >= end || failed.load()) return;
      const uint64_t length = std::min(request, end - at);
      int result = client.read(device, source.offset + at, length, buffer.data());
      // A hole of the source stays a hole of the target: the target was
      // truncated to size, so all-zero pieces need no write.
      const bool zero = result == 0 && std::all_of(buffer.begin(), buffer.begin() + static_cast<long>(length),
                                                   [](char c) { return c == 0; });
      if (result == 0 && targetFd >= 0 && !zero &&
          ::pwrite(targetFd, buffer.data(), length, static_cast<off_t>(at)) != static_cast<ssize_t>(length))
        result = -errno;
      if (result != 0) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!failed.exchange(true)) error = std::strerror(-result);
        return;
      }
      onBytes(length);
    }
  };
  std::vector<std::thread> workers;
  for (int i = 1; i < depth; ++i) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  return !failed.load();
}

}  // namespace

int asrMain(const Args& args) {
  if (args.empty() || args[0] != "restore") return refuse("asr", "only \"asr restore\" is simulated");
  std::string sourcePath, targetPath;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--source" && hasValue) {
      sourcePath = args[++i];
    } else if (arg == "--target" && hasValue) {
      targetPath = args[++i];
    } else if ((arg == "--toSnapshot" || arg == "--fromSnapshot") && hasValue) {
      ++i;  // the simulated volumes have no snapshots of their own
    } else if (arg != "--erase" && arg != "--noprompt" && arg != "--puppetstring" && arg != "--no-personalization" &&
               arg != "--no-bless") {
      return refuse("asr", "option " + arg + " is not simulated");
    }
  }
  if (sourcePath.empty() || targetPath.empty()) return refuse("asr", "--source and --target are needed");
  const char* socketPath = std::getenv("CORVESSA_SIM_KEXTD");
  if (!socketPath || !*socketPath) return refuse("asr", "no simulated kernel (CORVESSA_SIM_KEXTD is not set)", 71);

  World world;
  if (!world.load()) return 70;
  const Json::Value knobs = world.root()["asr"];
  const int depth = std::max(1, knobs.get("queue_depth", 4).asInt());
  const uint64_t request = std::max<uint64_t>(512, knobs.get("request_size", 1 << 20).asUInt64());
  const std::string failName = knobs.get("fail", "").asString();
  const int failAfter = knobs.get("fail_after_percent", 0).asInt();
  const Failure* failure = nullptr;
  for (const Failure& f : kFailures)
    if (failName == f.name) failure = &f;
  if (!failName.empty() && !failure) return refuse("asr", "unknown failure '" + failName + "'");

  Source source;
  std::string error;
  if (!resolveSource(world, deviceId(sourcePath), source, error)) return refuse("asr", error);
  const bool struck = strikes(knobs, source);
  if (!struck) failure = nullptr;
  Json::Value* target = recordOf(world, deviceId(targetPath));
  if (!target) return refuse("asr", "no target device " + targetPath);
  const std::string targetFile = (*target)["file"].asString();

  simkext::SimKextClient client(socketPath);
  int32_t device = client.findDevice(source.device);
  if (device < 0 && source.device.find_first_not_of("0123456789") == std::string::npos)
    device = static_cast<int32_t>(std::stol(source.device));
  if (source.size == 0) {
    std::vector<simkext::SimDevice> devices;
    client.devices(devices);
    for (const auto& d : devices)
      if (d.id == device) source.size = d.size - source.offset;
  }

  int targetFd = -1;
  if (!targetFile.empty()) {
    targetFd = ::open(targetFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (targetFd < 0 || ::ftruncate(targetFd, static_cast<off_t>(source.size)) != 0)
      return refuse("asr", "cannot open the target " + targetFile + ": " + std::strerror(errno));
  }
  auto fail = [&](const Failure& f) {
    if (targetFd >= 0) ::close(targetFd);
    say(f.text);
    if (std::string(f.name) == "inode") logInodeError(knobs.get("inode", 4242).asUInt64());
    return 1;
  };

  say("XSTA\tstart\traw\n");
  if (struck && knobs.get("hold", false).asBool() && !holdWhileAsked()) {
    if (targetFd >= 0) ::close(targetFd);
    return 1;
  }
  if (failure && failAfter <= 0) return fail(*failure);
  std::mutex progressMutex;
  const bool silentSystem = struck && source.passes > 1 && knobs.get("silent_system", false).asBool();
  for (int pass = 0; pass < source.passes; ++pass) {
    const uint64_t begin = source.size * static_cast<uint64_t>(pass) / static_cast<uint64_t>(source.passes);
    const uint64_t end = source.size * static_cast<uint64_t>(pass + 1) / static_cast<uint64_t>(source.passes);
    const bool silent = silentSystem && pass == 0;
    const auto sayOfPass = [silent](const std::string& line) {
      if (!silent) say(line);
    };
    sayOfPass("PSTT\t0\tvalidating\n");
    const std::vector<Range> pieces = piecesOf(source, begin, end);
    uint64_t total = 0;
    for (const Range& piece : pieces) total += piece.second;
    uint64_t done = 0;
    int shown = 0;
    const auto onBytes = [&](uint64_t bytes) {
      std::lock_guard<std::mutex> lock(progressMutex);
      done += bytes;
      const int percent = static_cast<int>(done * 100 / std::max<uint64_t>(1, total));
      for (; shown + 10 <= percent; shown += 10) sayOfPass("PINF\t" + std::to_string(shown + 10) + "\tpercent\n");
    };
    bool copied = true;
    for (const Range& piece : pieces) {
      copied = copyRange(client, device, source, targetFd, piece.first, piece.first + piece.second, request, depth,
                         onBytes, error);
      if (!copied) break;
    }
    if (!copied) {
      std::fprintf(stderr, "asr: reading %s failed: %s\n", sourcePath.c_str(), error.c_str());
      return fail(failureNamed("io"));
    }
    if (failure && failAfter <= (pass + 1) * 100 / source.passes) return fail(*failure);
    sayOfPass("PSTP\t100\tcomplete\n");
  }
  if (failure) return fail(*failure);
  if (targetFd >= 0 && ::close(targetFd) != 0) return fail(failureNamed("io"));
  say("Restore completed successfully.\n");
  return 0;
}
