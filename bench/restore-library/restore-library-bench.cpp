// The restore library stand-in's own pace over HTTPS: the backup-server
// stand-in (in this process, on loopback) serves the whole-restore benchmark's
// images, and for each case the program times
//   - the used-block map read as the service reads it (BlockReader, 10,000
//     ranges a read, until the image's end),
//   - a restore of the container's range (Restorer, ExtraOpt threadNum as the
//     service passes it), its pieces checked to follow each other,
//   - curl fetching the same data extents from the same server's read route in
//     8 MiB pieces, over one connection and with a connection a request,
// and prints each one's time, throughput and requests the server received.
// The server runs in a child process, so that the peak resident memory shown
// is the restore library's alone.
//
//   restore-library-bench [--threads N] [a] [b]      (both cases by default)
//
// Cases (bench/whole-restore/whole-restore.py makes the images):
//   a  a 12 GiB container with about 2 GB of data in 32 runs;
//   b  a 1 GiB container of 10,000 scattered extents of odd sizes and places.
// Files go below $CORVESSA_BENCH_DIR (default /var/tmp) and are removed at the
// end. Run it on cores no build uses (taskset -c ...).
#include <fcntl.h>
#include <json/json.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dedup-agent/restore/block-reader.h"
#include "dedup-agent/restore/restorer.h"
#include "dedup-agent/restore/stream-action.h"
#include "stand-ins/restore-library/image-routes.h"
#include "stand-ins/servers/backup-server/backup-server.h"
#include "stand-ins/servers/backup-server/test-pki.h"

namespace {

using namespace DedupAgent::Restore;
using Clock = std::chrono::steady_clock;

constexpr const char* kToken = "BENCH-DEVICE-TOKEN";
const std::string kHelper = std::string(CORVESSA_SOURCE_DIR) + "/bench/whole-restore/whole-restore.py";

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The first line `command` prints; exits on a failure.
std::string run(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    std::cerr << "cannot run: " << command << "\n";
    std::exit(1);
  }
  std::string out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  if (::pclose(pipe) != 0) {
    std::cerr << "failed: " << command << "\n" << out;
    std::exit(1);
  }
  return out.substr(0, out.find('\n'));
}

Json::Value parsed(const std::string& text) {
  Json::Value value;
  std::istringstream in(text);
  Json::CharReaderBuilder builder;
  std::string errors;
  if (!Json::parseFromStream(builder, in, &value, &errors)) {
    std::cerr << "no JSON: " << text << "\n";
    std::exit(1);
  }
  return value;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

long peakRssKb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

void line(const std::string& what, double seconds, uint64_t bytes, size_t requests) {
  std::printf("  %-34s %8.2f s %8.0f MB/s %8zu requests\n", what.c_str(), seconds,
              bytes > 0 && seconds > 0 ? bytes / seconds / 1e6 : 0.0, requests);
}

// The backup-server stand-in in a child process; the requests it received are
// counted in memory shared with the parent.
class ServerProcess {
 public:
  // Makes the certificates in `folder`, serves the images below
  // `folder`/images; false when it cannot listen.
  bool start(const std::string& folder) {
    void* shared =
        ::mmap(nullptr, sizeof(std::atomic<uint64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return false;
    counter_ = new (shared) std::atomic<uint64_t>(0);
    int ready[2], hold[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0) return false;
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      StandIn::TestPki pki(folder);
      StandIn::BackupServer server(pki.issue("server", {"127.0.0.1"}));
      std::atomic<uint64_t>* counter = counter_;
      server.setObserver([counter](const StandIn::Exchange&) { ++*counter; });
      StandIn::addImageRoutes(server, folder + "/images", kToken);
      const int port = server.listen("127.0.0.1", 0);
      if (::write(ready[1], &port, sizeof port) != sizeof port) ::_exit(1);
      char byte;
      while (::read(hold[0], &byte, 1) > 0) {
      }
      server.stop();
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    const bool got = ::read(ready[0], &port_, sizeof port_) == sizeof port_;
    ::close(ready[0]);
    return got && port_ > 0;
  }

  void stop() {
    if (pid_ <= 0) return;
    ::close(hold_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  int port() const { return port_; }
  size_t requests() const { return *counter_; }
  void clearRequests() { *counter_ = 0; }

 private:
  pid_t pid_ = 0;
  int hold_ = -1;
  int port_ = 0;
  std::atomic<uint64_t>* counter_ = nullptr;
};

struct Bench {
  std::string folder;
  ServerProcess server;
  int threads = 8;

  quorvex::AuthInfo credentials() const {
    return quorvex::AuthInfo::createApplianceAgentAuthInfo("0", kToken, readFile(folder + "/server.pem"), "",
                                                            "https://127.0.0.1:" + std::to_string(server.port()));
  }

  // Seconds of curl fetching the image's data extents ("" over one connection).
  double curl(const std::string& image, const std::string& name, const std::string& close, uint64_t& bytes,
              size_t& requests) {
    const std::string config = folder + "/curl.conf";
    const Json::Value plan = parsed(run("python3 " + quoted(kHelper) + " ranges " + quoted(image) +
                                        " https://127.0.0.1:" + std::to_string(server.port()) + " " + name + " " +
                                        kToken + " " + quoted(folder + "/ca.pem") + " " + quoted(config) + " " + close));
    bytes = plan["bytes"].asUInt64();
    requests = plan["requests"].asUInt64();
    const auto start = Clock::now();
    run("curl -K " + quoted(config) + " > /dev/null");
    return since(start);
  }

  void runCase(const std::string& name) {
    const std::string image = folder + "/images/" + name + ".img";
    const Json::Value summary = parsed(run("python3 " + quoted(kHelper) + " image " + name + " " + quoted(image)));
    const uint64_t container = summary["container_bytes"].asUInt64();
    const uint64_t size = summary["image_bytes"].asUInt64();
    std::printf("case %s: %s; %.0f MB of data in %llu extents\n", name.c_str(), summary["what"].asCString(),
                summary["extent_bytes"].asDouble() / 1e6,
                static_cast<unsigned long long>(summary["extents"].asUInt64()));
    std::fflush(stdout);
    ::sync();

    auto stream = StreamAction::create(credentials(), DecryptParams{}, "bench");
    StreamAction::init(stream);
    StreamAction::waitInit(stream, 1000);

    // The used-block map, read as the service reads it.
    server.clearRequests();
    auto start = Clock::now();
    BlockReader reader(StreamAction::getAuthInfo(stream), quorvex::Path(name + ".img"), 10000);
    uint64_t ranges = 0;
    for (uint64_t offset = 0;;) {
      auto [got, next] = reader.read(offset);
      ranges += got.size();
      if (got.empty() || next >= size) break;
      offset = next;
    }
    line("used-block map (" + std::to_string(ranges) + " ranges)", since(start), 0, server.requests());

    server.clearRequests();
    ExtraOpt options;
    options.threadNum.first = threads;
    uint64_t expected = 0, dataBytes = 0;
    bool ordered = true, ended = false;
    start = Clock::now();
    Restorer restorer(stream, quorvex::Path(name + ".img"), 0, container,
                      [&](const ReadResult& piece) {
                        ordered = ordered && !ended && piece.offset == expected;
                        expected += piece.length;
                        if (piece.type == ReadResult::Data) dataBytes += piece.length;
                        if (piece.type == ReadResult::FileEnd) ended = true;
                      },
                      {}, &options);
    restorer.restore();
    const double restoreSeconds = since(start);
    line("restore (threadNum " + std::to_string(threads) + ")", restoreSeconds, dataBytes, server.requests());
    if (!ordered || !ended || expected != container || dataBytes != summary["extent_bytes"].asUInt64()) {
      std::printf("  FAILED: the pieces do not cover the range in order, or miss data (%llu of %llu bytes)\n",
                  static_cast<unsigned long long>(dataBytes),
                  static_cast<unsigned long long>(summary["extent_bytes"].asUInt64()));
      std::exit(1);
    }

    uint64_t curlBytes = 0;
    size_t curlRequests = 0;
    const double one = curl(image, name + ".img", "", curlBytes, curlRequests);
    line("curl, one connection", one, curlBytes, curlRequests);
    const double each = curl(image, name + ".img", "close", curlBytes, curlRequests);
    line("curl, a connection a request", each, curlBytes, curlRequests);
    std::printf("  restore against curl over one connection: %.2fx its throughput\n", one / restoreSeconds);
    std::fflush(stdout);
    std::filesystem::remove(image);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Bench bench;
  std::vector<std::string> cases;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) {
      bench.threads = std::atoi(argv[++i]);
    } else if (arg == "a" || arg == "b") {
      cases.push_back(arg);
    } else {
      std::cerr << "usage: restore-library-bench [--threads N] [a] [b]\n";
      return 2;
    }
  }
  if (cases.empty()) cases = {"a", "b"};

  const char* root = std::getenv("CORVESSA_BENCH_DIR");
  std::string pattern = std::string(root ? root : "/var/tmp") + "/corvessa-restore-library.XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    std::cerr << "cannot make a folder below " << (root ? root : "/var/tmp") << "\n";
    return 1;
  }
  bench.folder = pattern;
  std::filesystem::create_directories(bench.folder + "/images");
  if (!bench.server.start(bench.folder)) {
    std::cerr << "cannot start the server on loopback\n";
    return 1;
  }
  for (const std::string& name : cases) bench.runCase(name);
  std::printf("peak resident memory of the restore library's process: %ld MB\n", peakRssKb() / 1024);
  bench.server.stop();
  std::filesystem::remove_all(bench.folder);
  return 0;
}
