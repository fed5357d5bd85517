// The simulated kernel extension: the user client's selectors 0-16 with their
// exact records, virtual disks whose reads become queued request headers
// answered by read replies, write protection, the two log buffers, and the
// fault knobs tests use.
#pragma once

#include <IOKit/IOKitLib.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "mac-utils/kext/kext-records.h"

namespace simkext {

// One virtual disk as the simulator holds it.
struct SimDevice {
  int32_t id = 0;
  uint64_t size = 0;
  std::string name;  // as added, at most 96 bytes
  bool writeProtected = false;
  bool dummy = false;
  bool allZeroSkip = false;
  // The name macOS shows: "QuorDisk " + name + " Media".
  std::string mediaName() const { return "QuorDisk " + name + " Media"; }
};

// What the simulator saw, for tests and benchmarks.
struct SimCounters {
  uint64_t pops = 0;
  uint64_t lastPopCapacity = 0;   // room of the last selector-12 output
  const void* lastPopBuffer = nullptr;  // where it went (the caller's memory in-process only)
  uint64_t replies = 0;
  uint64_t lastReplyBytes = 0;    // struct size of the last selector-13 input
  uint64_t timedOutRequests = 0;
  uint64_t refusedWrites = 0;
  uint64_t repliesAnsweringNothing = 0;  // every request in its range was answered before
};

// Thread-safe: one mutex guards the state; a waiting reader waits on its own
// condition and copies of reply data run outside the lock. Readers block in
// read() until every piece of their range is answered, the disk goes away or
// the request time-out passes, so a broken client fails a test instead of
// hanging it.
class SimKext {
 public:
  struct Options {
    // Reads above this many bytes are split into several requests.
    uint64_t maxRequestBytes = 1024 * 1024;
    // How long a read waits for its replies.
    std::chrono::milliseconds requestTimeout{10000};
    // In blocking mode (selector 10) an empty pop waits this long for requests.
    std::chrono::milliseconds blockingPopWait{100};
  };

  // The process's simulator (the in-process IOKit backend and sim-kextd use it).
  static SimKext& instance();

  SimKext();
  explicit SimKext(Options options);
  ~SimKext();
  SimKext(const SimKext&) = delete;
  SimKext& operator=(const SimKext&) = delete;

  // --- bundles and services ------------------------------------------------
  // Marks the bundle loaded; its service class appears. 0, or -1 for a bundle
  // identifier this extension does not have.
  int loadBundle(const std::string& bundleId);
  std::vector<std::string> loadedBundles();
  // Whether a service of `className` is registered (its bundle loaded).
  bool hasService(const std::string& className);

  // --- user-client connections ---------------------------------------------
  // A new connection to the service of `className`; 0 when there is none.
  uint32_t openConnection(const std::string& className);
  // kIOReturnNotFound for an unknown connection.
  kern_return_t closeConnection(uint32_t connection);
  // One selector call with IOConnectCallMethod's arguments.
  kern_return_t call(uint32_t connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                     const void* inputStruct, size_t inputStructCnt, uint64_t* output, uint32_t* outputCnt,
                     void* outputStruct, size_t* outputStructCnt);

  // --- the disk side (what macOS and asr do with a disk) -------------------
  // Reads `length` bytes at `offset` into `buffer`: queues the requests and
  // waits for their replies. 0, or -ENOENT (no such disk), -EINVAL (range
  // outside the disk), -ENODEV (disk removed meanwhile), -ETIMEDOUT.
  int read(int32_t deviceId, uint64_t offset, uint64_t length, void* buffer);
  // A write: -EROFS on a write-protected disk; else queued with its data and
  // done once a client popped it (0), or the read errors above.
  int write(int32_t deviceId, uint64_t offset, uint64_t length, const void* data);
  std::vector<SimDevice> devices();
  // The id of the disk whose name or media name is `name`; -1 when none.
  int32_t findDevice(const std::string& name);

  // --- logs and knobs -------------------------------------------------------
  // Adds a line to the debug log that selector 7 hands out.
  void appendKernelLog(const std::string& line);
  // One knob as text, the same words in-process and through sim-kextd:
  //   "no-service 0|1"                  hide the service classes
  //   "fail-selector S CODE [TIMES]"    selector S answers CODE (TIMES, default all)
  //   "force-status2 SIZE [TIMES]"      selector 12 answers status 2 naming SIZE
  //   "request-timeout-ms N"            read time-out
  //   "max-request-bytes N"             split size
  //   "kernel-log TEXT"                 appendKernelLog
  //   "clear-faults"                    undo the fault knobs
  //   "reset"                           no bundles, disks, connections, logs,
  //                                     faults or counters (pending reads fail)
  // 0, or -1 (with nothing changed) for a text it does not know.
  int applyKnob(const std::string& knob);
  SimCounters counters();
  // The counters as "name value" lines.
  std::string countersText();

 private:
  struct Waiter;
  struct Piece;
  struct Connection {
    std::string className;
    bool secondGeneration = false;
    bool opened = false;
  };
  struct Fault {
    kern_return_t code = 0;
    int times = 0;  // < 0: for ever
  };

  kern_return_t dispatch(Connection& connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                         const void* inputStruct, size_t inputStructCnt, uint64_t* output, uint32_t* outputCnt,
                         void* outputStruct, size_t* outputStructCnt, std::unique_lock<std::mutex>& lock);
  kern_return_t addDevice(const Connection& connection, const void* record, size_t size, uint64_t* output,
                          uint32_t* outputCnt);
  kern_return_t removeDevice(int32_t id);
  kern_return_t popRequests(uint64_t* output, uint32_t* outputCnt, void* outputStruct, size_t* outputStructCnt,
                            std::unique_lock<std::mutex>& lock);
  kern_return_t readResponse(const void* reply, size_t size, std::unique_lock<std::mutex>& lock);
  kern_return_t fillLog(void* out, size_t* size);
  kern_return_t fillRequestLog(void* out, size_t* size);
  kern_return_t setUsedBitmap(const void* data, size_t size);
  int queueAndWait(int32_t deviceId, int32_t type, uint64_t offset, uint64_t length, char* buffer,
                   const char* data);
  void failPieces(int32_t deviceId, int error);
  void finishPiece(Piece* piece, int error);
  void logLine(const std::string& line);
  void logRequest(int32_t kind, uint64_t offset, uint64_t length, int32_t deviceId);
  SimDevice* deviceById(int32_t id);

  std::mutex m_mutex;
  std::condition_variable m_queued;  // new requests for a blocking pop
  Options m_options;
  std::set<std::string> m_loaded;
  std::map<uint32_t, Connection> m_connections;
  uint32_t m_next_connection = 1;
  std::vector<SimDevice> m_devices;  // in add order: the index of selector 3
  int32_t m_next_device = 1;
  bool m_blocking = false;
  std::deque<Piece*> m_queue;                           // not yet popped
  std::multimap<std::pair<int32_t, uint64_t>, Piece*> m_in_flight;  // popped reads by (disk, offset)
  std::deque<std::string> m_kernel_log;
  // Records as selector 8 hands them out; fixed-size, so logging a request
  // allocates nothing, as a kernel's ring would.
  std::deque<std::array<char, kext::kRequestLogRecordBytes>> m_request_log;
  std::map<int32_t, std::vector<char>> m_bitmaps;
  uint32_t m_field = 0;  // the extension's own request field: a running number
  // fault knobs
  bool m_no_service = false;
  std::map<uint32_t, Fault> m_faults;
  uint32_t m_force_status2_size = 0;
  int m_force_status2_times = 0;
  SimCounters m_counters;
};

}  // namespace simkext
