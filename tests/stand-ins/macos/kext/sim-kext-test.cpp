/*
 * Exercises SimKext, an in-process model of a loadable driver reached by selector calls, and its
 * socket server. The fixture loads the second-generation bundle, opens a connection to its service
 * and calls the Open selector, which every later selector needs. Reads and writes on a device
 * become requests queued inside SimKext; the tests drain them with the PopRequests selector from
 * the test thread while another thread waits in the read or write. Knobs are one-line text
 * commands that change timeouts or make selectors fail. The server test talks to SimKext through a
 * Unix socket, first with a malformed frame and then with a normal client.
 */
#include "sim-kext/sim-kext.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "mac-utils/kext/kext-records.h"
#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kext-server.h"
#include "tests/support/temp-dir.h"

namespace {

using simkext::SimKext;

// A simulator with the second generation loaded and one open connection.
class SimKextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Order matters: a service exists only after its bundle is loaded, and selectors other than
    // Open answer kIOReturnNotOpen until Open succeeds.
    ASSERT_EQ(sim_.loadBundle(kext::kBundleIdV2), 0);
    connection_ = sim_.openConnection(kext::kServiceClassV2);
    ASSERT_NE(connection_, 0u);
    ASSERT_EQ(call(kext::FunctionIndexOpen), KERN_SUCCESS);
  }

  // Every argument after the selector defaults to null or zero, so selectors without inputs or
  // outputs can be called with the selector alone.
  kern_return_t call(uint32_t selector, const uint64_t* in = nullptr, uint32_t inCount = 0, const void* inStruct = nullptr,
                     size_t inSize = 0, uint64_t* out = nullptr, uint32_t* outCount = nullptr, void* outStruct = nullptr,
                     size_t* outSize = nullptr) {
    return sim_.call(connection_, selector, in, inCount, inStruct, inSize, out, outCount, outStruct, outSize);
  }

  int32_t add(uint64_t size, bool writeProtected) {
    kext::AddDeviceRequest request;
    std::strcpy(request.name, "disk");
    request.size = size;
    request.writeProtection = writeProtected;
    uint64_t count = 0;
    uint32_t outCount = 1;
    // The new device's id is taken from the last entry of devices(); -1 stands for a failed Add
    // call.
    if (call(kext::FunctionIndexAdd, nullptr, 0, &request, sizeof request, &count, &outCount) != KERN_SUCCESS) return -1;
    return sim_.devices().back().id;
  }

  // Pops one batch into `batch`; its status.
  uint64_t pop(std::vector<char>& batch) {
    uint64_t status = 0;
    uint32_t outCount = 1;
    // The buffer is grown to the largest batch size before the call, and size passes that capacity
    // in and comes back as the bytes written.
    batch.assign(kext::kRequestBatchBytes, 0);
    size_t size = batch.size();
    EXPECT_EQ(call(kext::FunctionIndexPopRequests, nullptr, 0, nullptr, 0, &status, &outCount, batch.data(), &size),
              KERN_SUCCESS);
    batch.resize(size);
    // The tests treat a status of 0 as an empty queue and loop until it turns nonzero.
    return status;
  }

  SimKext sim_;
  uint32_t connection_ = 0;
};

TEST_F(SimKextTest, ServicesAppearOnlyAfterLoadAndSelectorsNeedOpen) {
  SimKext fresh;
  EXPECT_FALSE(fresh.hasService(kext::kServiceClassV2));
  EXPECT_EQ(fresh.openConnection(kext::kServiceClassV2), 0u);
  // An unknown bundle id is refused, and loading the first generation does not bring up the second
  // generation's service.
  EXPECT_EQ(fresh.loadBundle("com.example.other"), -1);
  ASSERT_EQ(fresh.loadBundle(kext::kBundleIdV1), 0);
  EXPECT_FALSE(fresh.hasService(kext::kServiceClassV2));
  const uint32_t connection = fresh.openConnection(kext::kServiceClassV1);
  ASSERT_NE(connection, 0u);
  EXPECT_EQ(fresh.call(connection, kext::FunctionIndexTest, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr),
            kIOReturnNotOpen);
}

TEST_F(SimKextTest, ReadsTimeOutWhenNobodyAnswers) {
  // With a 50 ms timeout and nobody popping, the read gives up with -ETIMEDOUT and is counted
  // once.
  ASSERT_EQ(sim_.applyKnob("request-timeout-ms 50"), 0);
  // A 1 MiB (1 << 20 bytes) write-protected device; reads are allowed on it.
  const int32_t id = add(1 << 20, true);
  std::vector<char> buffer(4096);
  EXPECT_EQ(sim_.read(id, 0, buffer.size(), buffer.data()), -ETIMEDOUT);
  EXPECT_EQ(sim_.counters().timedOutRequests, 1u);
  // The timed-out request is gone from the queue.
  std::vector<char> batch;
  EXPECT_EQ(pop(batch), 0u);
}

TEST_F(SimKextTest, RemovingADiskFailsItsPendingReads) {
  const int32_t id = add(1 << 20, true);
  std::vector<char> buffer(4096);
  int result = 0;
  // The read blocks on its own thread; the loop below pops until its request has been queued, so
  // the removal hits a pending request.
  std::thread reader([&] { result = sim_.read(id, 0, buffer.size(), buffer.data()); });
  std::vector<char> batch;
  while (pop(batch) == 0) std::this_thread::yield();
  uint64_t scalar = static_cast<uint64_t>(id);
  EXPECT_EQ(call(kext::FunctionIndexRemove, &scalar, 1), KERN_SUCCESS);
  reader.join();
  EXPECT_EQ(result, -ENODEV);
  // Once removed, the id is unknown: a new read fails with -ENOENT rather than -ENODEV.
  EXPECT_EQ(sim_.read(id, 0, 512, buffer.data()), -ENOENT);
}

TEST_F(SimKextTest, WritesCarryTheirDataUnlessProtected) {
  const int32_t writable = add(1 << 20, false);
  const int32_t locked = add(1 << 20, true);
  const std::string data = "written bytes";
  // A protected device refuses writes with -EROFS, and an offset equal to the 1 MiB size is out of
  // range, giving -EINVAL.
  EXPECT_EQ(sim_.write(locked, 0, data.size(), data.data()), -EROFS);
  EXPECT_EQ(sim_.write(writable, 1 << 20, 1, data.data()), -EINVAL);
  int result = -1;
  std::thread writer([&] { result = sim_.write(writable, 4096, data.size(), data.data()); });
  std::vector<char> batch;
  while (pop(batch) == 0) std::this_thread::yield();
  writer.join();
  // The write completes with 0 although the test never sends an answer to the popped request.
  EXPECT_EQ(result, 0);
  // The popped batch is parsed with the walker; the first request must be the write, carrying its
  // bytes inline.
  kext::RequestBatchWalker walk(batch.data(), batch.size());
  kext::KextRequest request;
  ASSERT_TRUE(walk.next(request));
  EXPECT_EQ(request.type, kext::kRequestWrite);
  EXPECT_EQ(std::string(request.data, request.length), data);
}

TEST_F(SimKextTest, KnobsAreCheckedWords) {
  // Each line here must be refused with -1.
  for (const char* bad : {"", "no-such-knob 1", "fail-selector 99 5", "fail-selector 3 0", "request-timeout-ms -1",
                          "max-request-bytes 10", "force-status2"})
    EXPECT_EQ(sim_.applyKnob(bad), -1) << bad;
  // This knob makes the given selector fail with the given return value a set number of times: the
  // first Test call fails, the second succeeds again.
  EXPECT_EQ(sim_.applyKnob("fail-selector 6 -536870212 1"), 0);
  EXPECT_EQ(call(kext::FunctionIndexTest), kIOReturnError);
  EXPECT_EQ(call(kext::FunctionIndexTest), KERN_SUCCESS);
}

TEST(SimKextServerTest, AMalformedFrameClosesOnlyItsConnection) {
  // A short base directory keeps the socket path within the fixed size of sun_path.
  TempDir dir("sim-kextd", TempDir::kShortBase);
  const std::string path = dir / "kextd.sock";
  SimKext sim;
  simkext::SimKextServer server(sim, path);
  ASSERT_EQ(server.start(), 0);

  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  simkext::WireRequest hostile;
  hostile.op = static_cast<uint32_t>(simkext::WireOp::Call);
  // A struct length of all ones must make the server drop this connection; recv returning 0 shows
  // an orderly close with no reply.
  hostile.structInLength = ~0ull;  // far past the bound
  ASSERT_EQ(::send(fd, &hostile, sizeof hostile, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof hostile));
  char byte;
  EXPECT_EQ(::recv(fd, &byte, 1, 0), 0);  // closed without a reply
  ::close(fd);

  // A fresh client is still served after the malformed frame, so only that one connection was
  // closed.
  simkext::SimKextClient client(path);
  EXPECT_EQ(client.loadBundle(kext::kBundleIdV2), 0);
  std::vector<std::string> bundles;
  ASSERT_TRUE(client.loadedBundles(bundles));
  EXPECT_EQ(bundles, std::vector<std::string>{kext::kBundleIdV2});
  EXPECT_TRUE(client.hasService(kext::kServiceClassV2));
  EXPECT_EQ(client.applyKnob("no-such-knob"), -1);
  server.stop();
  // Once the server is stopped, the client call fails with -1 instead of waiting.
  EXPECT_EQ(client.loadBundle(kext::kBundleIdV2), -1);  // daemon gone: a clear failure, no hang
}

}  // namespace
