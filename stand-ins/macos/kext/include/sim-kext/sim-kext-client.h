// A client of sim-kextd: the same operations as SimKext, carried over the
// daemon's Unix socket. The IOKit stand-in, the kext tools and simdisk use it.
#pragma once

#include <IOKit/IOKitLib.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sim-kext/sim-kext.h"
#include "sim-kext/wire.h"

namespace simkext {

// Thread-safe: each exchange borrows one socket from a small pool (a new one
// is connected when none is free), so concurrent calls do not wait for each
// other. A socket that failed is closed, never reused. Not copyable.
class SimKextClient {
 public:
  explicit SimKextClient(std::string socketPath);
  ~SimKextClient();
  SimKextClient(const SimKextClient&) = delete;
  SimKextClient& operator=(const SimKextClient&) = delete;

  const std::string& socketPath() const { return m_path; }

  // As SimKext; a failed exchange with the daemon answers kIOReturnIPCError.
  kern_return_t call(uint32_t connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                     const void* inputStruct, size_t inputStructCnt, uint64_t* output, uint32_t* outputCnt,
                     void* outputStruct, size_t* outputStructCnt);
  bool hasService(const std::string& className);
  uint32_t openConnection(const std::string& className);
  kern_return_t closeConnection(uint32_t connection);
  // As SimKext; -1 as well when the daemon cannot be reached.
  int loadBundle(const std::string& bundleId);
  // False when the daemon cannot be reached.
  bool loadedBundles(std::vector<std::string>& bundles);
  // As SimKext; -EIO when the daemon cannot be reached.
  int read(int32_t deviceId, uint64_t offset, uint64_t length, void* buffer);
  int write(int32_t deviceId, uint64_t offset, uint64_t length, const void* data);
  // False when the daemon cannot be reached.
  bool devices(std::vector<SimDevice>& devices);
  int32_t findDevice(const std::string& name);
  int applyKnob(const std::string& knob);
  std::string countersText();

 private:
  struct Exchange {
    WireRequest request;
    const uint64_t* scalars = nullptr;
    std::string text;
    const void* structIn = nullptr;
    WireReply reply;
    uint64_t* scalarsOut = nullptr;   // room for request.scalarOutCapacity
    std::string textOut;
    void* structOut = nullptr;        // room for request.structOutCapacity
  };
  // One request/reply; false (socket dropped) on any transport failure.
  bool exchange(Exchange& exchange);
  int takeSocket();
  void giveSocket(int fd);

  std::string m_path;
  std::mutex m_mutex;
  std::vector<int> m_idle;
};

}  // namespace simkext
