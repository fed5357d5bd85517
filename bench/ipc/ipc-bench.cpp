// One request/reply exchange per connection over a Unix-domain socket, as the
// wizard and the service do it: the framed transport against a plain echo of the
// same bytes (the floor set by the socket itself), and against receivers that read
// 1023 bytes at a time, searching only the new bytes or the whole text each time.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "ipc/ipc-client.h"
#include "ipc/ipc-server.h"

namespace {

using DomainIpc::IpcClient;
using DomainIpc::IpcServer;

const std::string kTerminator = IpcClient::kTerminator;

std::string makeMessage(size_t size) {
  const std::string unit = "{\n   \"volume\" : \"disk3s1\",\n   \"size\" : 494384795648\n},\n";
  std::string text;
  text.reserve(size);
  while (text.size() < size) text += unit;
  text.resize(size);
  return text;
}

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool readExactly(int fd, std::string& buffer, size_t size) {
  buffer.resize(size);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::recv(fd, &buffer[done], size - done, 0);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

int connectTo(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  if (::connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The receiving loop as first written: 1023-byte reads, whole-text search.
int naiveRecv(int fd, std::string& message) {
  char buffer[1023];
  for (;;) {
    ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) return -1;
    message.append(buffer, static_cast<size_t>(n));
    size_t at = message.find(kTerminator);
    if (at != std::string::npos) {
      message.resize(at);
      return 0;
    }
  }
}

// 1023-byte reads, but searching only the new bytes and the 12 before them.
int smallChunkRecv(int fd, std::string& message) {
  char buffer[1023];
  size_t from = 0;
  for (;;) {
    ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) return -1;
    message.append(buffer, static_cast<size_t>(n));
    size_t at = message.find(kTerminator, from);
    if (at != std::string::npos) {
      message.resize(at);
      return 0;
    }
    from = message.size() >= 12 ? message.size() - 12 : 0;
  }
}

// A listening socket in a temporary folder and a thread that serves one
// connection at a time with `serve` until stopped.
class Server {
 public:
  explicit Server(std::function<void(int)> serve) : serve_(std::move(serve)) {
    char folder[] = "/tmp/cvb-XXXXXX";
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
  IpcServer server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void BM_FramedRoundTrip(benchmark::State& state) {
  const std::string message = makeMessage(static_cast<size_t>(state.range(0)));
  // The service's side: its read deadline and size cap, its write deadline.
  Server server([](int fd) {
    std::string request;
    if (IpcClient::recv(fd, request) == 0) IpcClient::send(fd, request, IpcClient::kServiceWriteDeadlineMs);
  });
  for (auto _ : state) {
    IpcClient client;
    std::string reply;
    if (client.connect(server.path()) != 0 || client.send(message) != 0 || client.recv(reply) != 0 ||
        reply.size() != message.size()) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}

// The framed exchange with `receive` in place of the transport's reader on both sides.
template <typename Receive>
void framedRoundTripWith(benchmark::State& state, Receive receive) {
  const std::string message = makeMessage(static_cast<size_t>(state.range(0)));
  Server server([receive](int fd) {
    std::string request;
    if (receive(fd, request) == 0) IpcClient::send(fd, request);
  });
  for (auto _ : state) {
    int fd = connectTo(server.path());
    std::string reply;
    bool ok = fd >= 0 && IpcClient::send(fd, message) == 0 && receive(fd, reply) == 0 &&
              reply.size() == message.size();
    if (fd >= 0) ::close(fd);
    if (!ok) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}

void BM_NaiveFramedRoundTrip(benchmark::State& state) { framedRoundTripWith(state, naiveRecv); }

void BM_SmallChunkFramedRoundTrip(benchmark::State& state) { framedRoundTripWith(state, smallChunkRecv); }

void BM_RawEchoRoundTrip(benchmark::State& state) {
  const size_t frameSize = static_cast<size_t>(state.range(0)) + kTerminator.size();
  const std::string frame = makeMessage(static_cast<size_t>(state.range(0))) + kTerminator;
  Server server([frameSize](int fd) {
    std::string bytes;
    if (readExactly(fd, bytes, frameSize)) writeAll(fd, bytes.data(), bytes.size());
  });
  for (auto _ : state) {
    // A fresh buffer per exchange, as every framed receive starts from an empty text.
    std::string reply;
    int fd = connectTo(server.path());
    bool ok = fd >= 0 && writeAll(fd, frame.data(), frame.size()) && readExactly(fd, reply, frameSize);
    if (fd >= 0) ::close(fd);
    if (!ok) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}

}  // namespace

BENCHMARK(BM_RawEchoRoundTrip)->Arg(1024)->Arg(1024 * 1024)->UseRealTime();
BENCHMARK(BM_FramedRoundTrip)->Arg(1024)->Arg(1024 * 1024)->UseRealTime();
BENCHMARK(BM_SmallChunkFramedRoundTrip)->Arg(1024)->Arg(1024 * 1024)->UseRealTime();
BENCHMARK(BM_NaiveFramedRoundTrip)->Arg(1024)->Arg(1024 * 1024)->UseRealTime();

BENCHMARK_MAIN();
