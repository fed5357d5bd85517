// "get_status" over the service's socket: requests per second and the p50/p99
// latency of one exchange, with one client and with eight, through the
// service's own request road (framed read, parse, dispatch, styled reply)
// against the floor of a raw Unix-socket echo server that answers the same
// bytes. Each case reports its ratio to that floor ("vs_echo"), measured in
// the same run.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"
#include "recovery-data-manager.h"
#include "recovery-service.h"
#include "service-request.h"

namespace {

using Clock = std::chrono::steady_clock;
using DomainIpc::IpcClient;

const std::string kRequest = R"({"action":"get_status"})";

// The progress document of a restore of three images, as "get_status" answers it.
Json::Value progressDocument() {
  Json::Value progress;
  for (int i = 0; i < 3; ++i) {
    Json::Value entry;
    entry["identifier"] = "disk1s" + std::to_string(i + 1);
    entry["alias_name"] = "Macintosh HD - Data";
    entry["mount_path"] = "/Library/Quorvane/Corvessa/Corvessa_target";
    entry["status"] = i == 0 ? "complete" : "";
    entry["progress"] = 40 * i;
    progress["individual_progress"].append(entry);
  }
  progress["delete_volume_status"] = Json::Value(Json::arrayValue);
  progress["total_progress"] = 37;
  progress["total_need_transferd"] = Json::UInt64(494384795648ULL);
  return progress;
}

int connectTo(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  if (::connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A listening socket and one thread serving one connection at a time, as the
// service's loop does.
class Server {
 public:
  explicit Server(std::function<void(int)> serve) : serve_(std::move(serve)) {
    char folder[] = "/tmp/cvs-XXXXXX";
    folder_ = ::mkdtemp(folder);
    path_ = folder_ + "/s.sock";
    server_.open(path_);
    thread_ = std::thread([this] {
      while (!stop_) {
        int fd = server_.accept();
        if (fd < 0) continue;
        if (!stop_) serve_(fd);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
      }
    });
  }
  ~Server() {
    stop_ = true;
    int wake = connectTo(path_);
    if (wake >= 0) ::close(wake);
    thread_.join();
    server_.close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::function<void(int)> serve_;
  std::string folder_;
  std::string path_;
  DomainIpc::IpcServer server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

RecoveryService& service() {
  static RecoveryService* instance = [] {
    RecoveryService::registerHandlers();
    RecoveryDataManager::getInstance()->setRestoreProgress(progressDocument());
    return new RecoveryService();
  }();
  return *instance;
}

// The styled reply the service gives, which the echo server sends back as is.
const std::string& serviceReply() {
  static const std::string reply = [] {
    std::string text;
    Recovery::answerRequest(service(), kRequest, text);
    return text;
  }();
  return reply;
}

Server& serviceServer() {
  static Server server([](int fd) { Recovery::serveConnection(service(), fd); });
  return server;
}

Server& echoServer() {
  static Server server([](int fd) {
    std::string request;
    if (IpcClient::recv(fd, request) == 0) IpcClient::send(fd, serviceReply());
  });
  return server;
}

double percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// Exchanges each client makes per benchmark iteration.
constexpr int kExchangesPerClient = 25;

// Requests per second of the echo floor per client count, from the echo
// case, which runs first.
double echoRate[9] = {};

// One iteration: `clients` threads, each making kExchangesPerClient framed
// exchanges on fresh connections, as the wizard does one per request.
void exchangeLoop(benchmark::State& state, Server& server, bool echo) {
  const int clients = static_cast<int>(state.range(0));
  std::vector<double> latencies;
  std::mutex mutex;
  std::atomic<bool> failed{false};
  double seconds = 0;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
      threads.emplace_back([&] {
        std::vector<double> mine;
        for (int i = 0; i < kExchangesPerClient; ++i) {
          const Clock::time_point start = Clock::now();
          IpcClient client;
          std::string reply;
          if (client.connect(server.path()) != 0 || client.send(kRequest) != 0 || client.recv(reply) != 0) {
            failed = true;
            return;
          }
          mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::lock_guard<std::mutex> lock(mutex);
        latencies.insert(latencies.end(), mine.begin(), mine.end());
      });
    }
    for (std::thread& thread : threads) thread.join();
    seconds += std::chrono::duration<double>(Clock::now() - begin).count();
    if (failed) {
      state.SkipWithError("exchange failed");
      return;
    }
  }
  const double rate = seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0;
  state.counters["req_per_s"] = rate;
  state.counters["p50_us"] = percentile(latencies, 0.50);
  state.counters["p99_us"] = percentile(latencies, 0.99);
  if (echo)
    echoRate[clients] = rate;
  else if (echoRate[clients] > 0)
    state.counters["vs_echo"] = rate / echoRate[clients];
}

void BM_GetStatusEchoFloor(benchmark::State& state) { exchangeLoop(state, echoServer(), true); }
void BM_GetStatusService(benchmark::State& state) { exchangeLoop(state, serviceServer(), false); }

}  // namespace

BENCHMARK(BM_GetStatusEchoFloor)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStatusService)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
