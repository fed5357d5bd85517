// The connection against the simulated extension in this process.
#include "mac-utils/kext/ioconnect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kit/test-hooks.h"
#include "mac-utils/kext/device.h"
#include "sim-kext/sim-kext.h"
#include "tests/support/wait.h"

namespace {

using simkext::SimKext;

class IOConnectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("CORVESSA_SIM_KEXTD");
    sim().applyKnob("reset");
    ASSERT_EQ(sim().loadBundle(kext::kBundleIdV2), 0);
  }
  void TearDown() override { sim().applyKnob("reset"); }
  static SimKext& sim() { return SimKext::instance(); }

  // Adds a disk through the connection; its id, or -1.
  int add(IOConnect& connection, uint64_t size, bool writeProtection = true,
          const std::string& bundle = kext::kBundleIdV2) {
    KextDevice device;
    device.initialize(size);
    if (connection.addDevice(&device, bundle, writeProtection) != 0) return -1;
    return device.getDeviceId();
  }
};

TEST_F(IOConnectTest, OpenFailures) {
  kit::testing::LogCapture capture;
  IOConnect connection;
  EXPECT_FALSE(connection.open("com.example.other"));
  EXPECT_TRUE(capture.contains("WTF kext 'com.example.other'"));
  EXPECT_FALSE(connection.open(kext::kBundleIdV1));  // its bundle is not loaded: no service
  EXPECT_FALSE(connection.isOpen());
  sim().applyKnob("no-service 1");
  EXPECT_FALSE(connection.open(kext::kBundleIdV2));
  sim().applyKnob("clear-faults");
  sim().applyKnob("fail-selector 0 -536870212 1");  // selector 0 fails once
  EXPECT_FALSE(connection.open(kext::kBundleIdV2));
  EXPECT_FALSE(connection.isOpen());
  EXPECT_TRUE(connection.open(kext::kBundleIdV2));
  EXPECT_EQ(connection.close(), 0);
  EXPECT_FALSE(connection.isOpen());
}

TEST_F(IOConnectTest, AddListRemove) {
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV2));
  std::vector<kext::DeviceInfoStruct> devices;
  EXPECT_EQ(connection.listDevices(devices), 0);
  EXPECT_TRUE(devices.empty());

  // A 96-byte media name fills the field with no terminator.
  KextDevice longName(std::string(96, 'n'));
  longName.initialize(1 << 20);
  ASSERT_EQ(connection.addDevice(&longName, kext::kBundleIdV2, true), 0);
  const int second = add(connection, 2 << 20);
  ASSERT_GT(second, 0);
  EXPECT_EQ(connection.listDevices(devices), 0);
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].id, longName.getDeviceId());
  EXPECT_EQ(std::string(devices[0].name, 96), std::string(96, 'n'));
  EXPECT_EQ(devices[1].size, 2u << 20);
  EXPECT_TRUE(sim().devices()[0].writeProtected);

  EXPECT_EQ(connection.removeDevice(second), 0);
  EXPECT_EQ(connection.removeDevice(second), -1);
  EXPECT_EQ(sim().devices().size(), 1u);
}

TEST_F(IOConnectTest, FirstGenerationSendsNoWriteProtection) {
  ASSERT_EQ(sim().loadBundle(kext::kBundleIdV1), 0);
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV1));
  ASSERT_GT(add(connection, 1 << 20, true, kext::kBundleIdV1), 0);  // the simulator takes only 104 bytes here
  EXPECT_FALSE(sim().devices()[0].writeProtected);
  kit::testing::LogCapture capture;
  EXPECT_EQ(add(connection, 1 << 20, false, "com.example.other"), -1);
  EXPECT_TRUE(capture.contains("WTF kext 'com.example.other'"));
}

// A reader thread of the simulator waits for its requests to be answered.
class Reader {
 public:
  Reader(int id, uint64_t offset, uint64_t length) : buffer_(length) {
    thread_ = std::thread([=] { result_ = SimKext::instance().read(id, offset, length, buffer_.data()); });
  }
  int join() {
    thread_.join();
    return result_;
  }
  const std::vector<char>& bytes() const { return buffer_; }

 private:
  std::vector<char> buffer_;
  int result_ = -1;
  std::thread thread_;
};

// Pops until a batch arrives (the reader may not have queued yet).
int popSome(IOConnect& connection, char** batch, size_t* size) {
  int result = 0;
  corvessa::testing::eventually([&] { return (result = connection.popRequests(batch, size)) != 0; });
  return result;
}

// The offset of each request of a batch, in order.
std::vector<uint64_t> offsetsOf(const char* batch, size_t size) {
  kext::RequestBatchWalker walk(batch, size);
  kext::KextRequest request;
  std::vector<uint64_t> offsets;
  while (walk.next(request)) offsets.push_back(request.offset);
  return offsets;
}

TEST_F(IOConnectTest, PopRequestsStatuses) {
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV2));
  const int id = add(connection, 8 << 20);
  char* batch = nullptr;
  size_t size = 0;
  EXPECT_EQ(connection.popRequests(&batch, &size), 0);
  EXPECT_EQ(batch, nullptr);

  // A 3 MiB read becomes three 1 MiB requests in one batch.
  Reader reader(id, 1 << 20, 3 << 20);
  ASSERT_EQ(popSome(connection, &batch, &size), 1);
  EXPECT_EQ(size, 3 * sizeof(kext::KextRequestHeader));
  EXPECT_EQ(offsetsOf(batch, size), (std::vector<uint64_t>{1 << 20, 2 << 20, 3 << 20}));
  std::free(batch);

  // One reply covering all three answers the whole read.
  std::vector<char> reply(sizeof(kext::ReadResponseHeader) + (3 << 20), 'r');
  kext::ReadResponseHeader head{id, 1 << 20, 3 << 20};
  std::memcpy(reply.data(), &head, sizeof head);
  EXPECT_EQ(connection.setReadResponse(reply.data(), reply.size()), 0);
  EXPECT_EQ(reader.join(), 0);
  EXPECT_EQ(reader.bytes(), std::vector<char>(3 << 20, 'r'));
}

// Answers every read of a batch with bytes of `fill`, then frees the batch.
void answer(IOConnect& connection, char* batch, size_t size, char fill) {
  kext::RequestBatchWalker walk(batch, size);
  kext::KextRequest request;
  while (walk.next(request)) {
    std::vector<char> reply(sizeof(kext::ReadResponseHeader) + std::max<uint64_t>(request.length, 8192), fill);
    kext::ReadResponseHeader head{request.deviceId, request.offset, request.length};
    std::memcpy(reply.data(), &head, sizeof head);
    EXPECT_EQ(connection.setReadResponse(reply.data(), reply.size()), 0);
  }
  std::free(batch);
}

// An idle disk is popped over and over: every pop goes into the one buffer of
// the connection, never into a fresh 4 MiB one. A batch leaves it as a copy
// of its own, which the caller keeps intact while later pops reuse the buffer.
TEST_F(IOConnectTest, PopsReuseOneBufferAndHandOutBatchesOfTheirOwn) {
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV2));
  const int id = add(connection, 8 << 20);
  char* none = nullptr;
  size_t noneSize = 0;
  ASSERT_EQ(connection.popRequests(&none, &noneSize), 0);
  const void* popBuffer = sim().counters().lastPopBuffer;
  ASSERT_NE(popBuffer, nullptr);

  Reader first(id, 0, 4096);
  char* kept = nullptr;
  size_t keptSize = 0;
  ASSERT_EQ(popSome(connection, &kept, &keptSize), 1);
  EXPECT_EQ(sim().counters().lastPopBuffer, popBuffer);
  EXPECT_NE(static_cast<const void*>(kept), popBuffer);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(connection.popRequests(&none, &noneSize), 0);
    EXPECT_EQ(sim().counters().lastPopBuffer, popBuffer);
  }
  Reader second(id, 1 << 20, 4096);
  char* next = nullptr;
  size_t nextSize = 0;
  ASSERT_EQ(popSome(connection, &next, &nextSize), 1);
  EXPECT_EQ(sim().counters().lastPopBuffer, popBuffer);

  EXPECT_EQ(offsetsOf(kept, keptSize), std::vector<uint64_t>{0});
  EXPECT_EQ(offsetsOf(next, nextSize), std::vector<uint64_t>{1 << 20});
  // The copy still ends with an all-zero header for a walk without its size.
  EXPECT_EQ(std::count(kept + keptSize, kept + keptSize + sizeof(kext::KextRequestHeader), 0),
            static_cast<long>(sizeof(kext::KextRequestHeader)));
  answer(connection, kept, keptSize, 'a');
  answer(connection, next, nextSize, 'b');
  EXPECT_EQ(first.join(), 0);
  EXPECT_EQ(second.join(), 0);
  EXPECT_EQ(first.bytes(), std::vector<char>(4096, 'a'));
  EXPECT_EQ(second.bytes(), std::vector<char>(4096, 'b'));
}

TEST_F(IOConnectTest, StatusTwoResizesOnceWithinBounds) {
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV2));
  const int id = add(connection, 8 << 20);
  char* batch = nullptr;
  size_t size = 0;
  {
    // Status 2 naming 5000 bytes: the second call gets exactly 5000 bytes of room.
    Reader reader(id, 8192, 4096);
    sim().applyKnob("force-status2 5000 1");
    ASSERT_EQ(popSome(connection, &batch, &size), 1);
    EXPECT_EQ(sim().counters().lastPopCapacity, 5000u);
    EXPECT_EQ(size, sizeof(kext::KextRequestHeader));
    answer(connection, batch, size, 'a');
    EXPECT_EQ(reader.join(), 0);
  }
  {
    kit::testing::LogCapture capture;
    Reader reader(id, 16384, 4096);
    sim().applyKnob("force-status2 5000 2");
    EXPECT_EQ(popSome(connection, &batch, &size), -1);
    EXPECT_EQ(batch, nullptr);
    EXPECT_TRUE(capture.contains("why size still not enough?"));
    // A size beyond what any batch needs is refused without allocating it.
    sim().applyKnob("force-status2 4294967295 1");
    EXPECT_EQ(popSome(connection, &batch, &size), -1);
    EXPECT_TRUE(capture.contains("refused"));
    // The request is still queued and goes out with the next pop.
    sim().applyKnob("clear-faults");
    ASSERT_EQ(popSome(connection, &batch, &size), 1);
    answer(connection, batch, size, 'b');
    EXPECT_EQ(reader.join(), 0);
    EXPECT_EQ(reader.bytes(), std::vector<char>(4096, 'b'));
  }
}

TEST_F(IOConnectTest, RepliesUnder8192BytesAreRefusedBySimulator) {
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV2));
  const int id = add(connection, 1 << 20);
  std::vector<char> reply(8191, 0);
  kext::ReadResponseHeader head{id, 0, 100};
  std::memcpy(reply.data(), &head, sizeof head);
  kit::testing::LogCapture capture;
  EXPECT_EQ(connection.setReadResponse(reply.data(), reply.size()), -1);
  EXPECT_TRUE(capture.contains("FunctionIndexSetReadResponse failed"));
}

TEST_F(IOConnectTest, OfferedSelectors) {
  IOConnect connection;
  ASSERT_TRUE(connection.open(kext::kBundleIdV2));
  const int id = add(connection, 1 << 20);
  std::string version;
  EXPECT_EQ(connection.getVersion(version), 0);
  EXPECT_FALSE(version.empty());
  bool blocking = true;
  EXPECT_EQ(connection.getBlocking(blocking), 0);
  EXPECT_FALSE(blocking);
  EXPECT_EQ(connection.setBlocking(), 0);
  EXPECT_EQ(connection.getBlocking(blocking), 0);
  EXPECT_TRUE(blocking);
  EXPECT_EQ(connection.test(), 0);
  EXPECT_EQ(connection.setAllZeroSkip(id, true), 0);
  EXPECT_EQ(connection.setDeviceDummy(id), 0);
  EXPECT_EQ(connection.setDeviceDummy(id + 100), -1);
  BitmapInfo bitmap(kext::kUsedBitmapDataOffset + 64, 4096);
  EXPECT_EQ(connection.setUsedBitmap(id, 7, bitmap), 0);
  int32_t header[3];
  std::memcpy(header, bitmap.data.get() + 4096, sizeof header);
  EXPECT_EQ(header[0], id);
  EXPECT_EQ(header[1], 4096);
  EXPECT_EQ(header[2], 64);
  BitmapInfo tooShort(100, 4096);
  EXPECT_EQ(connection.setUsedBitmap(id, 7, tooShort), -1);
  const auto device = sim().devices()[0];
  EXPECT_TRUE(device.dummy);
  EXPECT_TRUE(device.allZeroSkip);
}

}  // namespace
