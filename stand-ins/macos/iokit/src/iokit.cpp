// The IOKit calls, forwarded to SimKext in this process or to sim-kextd.
#include <IOKit/IOKitLib.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kext.h"

// Stands in for the IOKit user-client calls and forwards each one to a backend: the simulator in
// this process, or a sim-kextd client chosen by an environment variable. A matching dictionary
// carries only a class name. IOServiceGetMatchingServices uses it up and returns an iterator that
// holds at most one service handle. The caller then opens a connection on that service and makes
// selector calls on it. Services, iterators and connections share one handle map, guarded by
// g_mutex. Each object records the backend it came from, so later calls on it go there even if the
// environment changes.
struct __CFDictionary {
  std::string className;
};

namespace {

// Where the calls go: the two backends answer alike.
class Backend {
 public:
  // The interface both backends implement, with IOKit's meanings: open answers a backend
  // connection id, and 0 when no service exists.
  virtual ~Backend() = default;
  virtual bool hasService(const std::string& className) = 0;
  virtual uint32_t open(const std::string& className) = 0;
  virtual kern_return_t close(uint32_t connection) = 0;
  virtual kern_return_t call(uint32_t connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                             const void* inputStruct, size_t inputStructCnt, uint64_t* output,
                             uint32_t* outputCnt, void* outputStruct, size_t* outputStructCnt) = 0;
};

// Adapts any simulator type that has hasService/openConnection/closeConnection/call to Backend by
// forwarding each call unchanged; it keeps a reference and does not own the simulator.
template <typename Simulator>
class Forwarding : public Backend {
 public:
  explicit Forwarding(Simulator& simulator) : m_simulator(simulator) {}
  bool hasService(const std::string& className) override { return m_simulator.hasService(className); }
  uint32_t open(const std::string& className) override { return m_simulator.openConnection(className); }
  kern_return_t close(uint32_t connection) override { return m_simulator.closeConnection(connection); }
  kern_return_t call(uint32_t connection, uint32_t selector, const uint64_t* input, uint32_t inputCnt,
                     const void* inputStruct, size_t inputStructCnt, uint64_t* output, uint32_t* outputCnt,
                     void* outputStruct, size_t* outputStructCnt) override {
    return m_simulator.call(connection, selector, input, inputCnt, inputStruct, inputStructCnt, output, outputCnt,
                            outputStruct, outputStructCnt);
  }

 private:
  Simulator& m_simulator;
};

// The backend the environment names now: sim-kextd at $CORVESSA_SIM_KEXTD,
// else the simulator in this process. Backends are never destroyed, because
// connections held by other statics are closed during exit.
Backend* currentBackend() {
  static std::mutex mutex;
  // The map itself is heap-allocated and never freed, like the backends it holds, so lookups
  // during static destruction still find a live map.
  static std::map<std::string, Backend*>& remote = *new std::map<std::string, Backend*>();
  const char* socketPath = std::getenv("CORVESSA_SIM_KEXTD");
  // An unset or empty variable selects the in-process simulator. The variable is read on every
  // call, so matches made after it changes go to the new place.
  if (!socketPath || !*socketPath) {
    static Backend* local = new Forwarding<simkext::SimKext>(simkext::SimKext::instance());
    return local;
  }
  std::lock_guard<std::mutex> lock(mutex);
  // operator[] inserts a null entry for a path seen for the first time, and the next line fills
  // it. Each distinct path string gets one client, reused afterwards.
  Backend*& backend = remote[socketPath];
  if (!backend) backend = new Forwarding<simkext::SimKextClient>(*new simkext::SimKextClient(socketPath));
  return backend;
}

// Services, iterators and connections by handle.
struct Object {
  enum Kind { Service, Iterator, Connection } kind = Service;
  Backend* backend = nullptr;
  std::string className;               // a service's class
  std::vector<io_service_t> services;  // an iterator's services
  // Index of the next entry of services that IOIteratorNext hands out.
  size_t next = 0;
  uint32_t connection = 0;             // a connection's id at its backend
};

std::mutex g_mutex;
std::map<io_object_t, Object> g_objects;
// Handles start at 0x1000 and only grow, so 0 is never issued and can mean "none" or "end".
io_object_t g_next_handle = 0x1000;

// Moves the object into the map under the lock and returns its fresh handle.
io_object_t addObject(Object object) {
  std::lock_guard<std::mutex> lock(g_mutex);
  io_object_t handle = g_next_handle++;
  g_objects.emplace(handle, std::move(object));
  return handle;
}

// The backend and id of an open connection; false for an unknown handle.
bool findConnection(io_connect_t handle, Backend*& backend, uint32_t& connection) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto found = g_objects.find(handle);
  // The kind check makes a service or iterator handle fail here, the same as an unknown one.
  if (found == g_objects.end() || found->second.kind != Object::Connection) return false;
  backend = found->second.backend;
  connection = found->second.connection;
  return true;
}

}  // namespace

extern "C" {

// A fixed value; IOServiceOpen ignores its task argument.
mach_port_t mach_task_self(void) { return 1; }

CFMutableDictionaryRef IOServiceMatching(const char* name) {
  if (!name) return nullptr;
  // Only IOServiceGetMatchingServices deletes this object.
  return new __CFDictionary{name};
}

kern_return_t IOServiceGetMatchingServices(mach_port_t, CFDictionaryRef matching, io_iterator_t* existing) {
  // Ownership is taken before the argument checks, so the dictionary is deleted on every return
  // path, including a null `existing`.
  std::unique_ptr<const __CFDictionary> dictionary(matching);
  if (!dictionary || !existing) return kIOReturnBadArgument;
  Object iterator;
  iterator.kind = Object::Iterator;
  Backend* backend = currentBackend();
  // A missing service still succeeds, with an empty iterator whose first IOIteratorNext answers 0.
  if (backend->hasService(dictionary->className)) {
    Object service;
    service.backend = backend;
    service.className = dictionary->className;
    // The service gets its own handle; releasing the iterator does not release it.
    iterator.services.push_back(addObject(std::move(service)));
  }
  *existing = addObject(std::move(iterator));
  return KERN_SUCCESS;
}

io_object_t IOIteratorNext(io_iterator_t iterator) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto found = g_objects.find(iterator);
  if (found == g_objects.end() || found->second.kind != Object::Iterator) return 0;
  Object& object = found->second;
  // An exhausted iterator keeps answering 0.
  if (object.next >= object.services.size()) return 0;
  return object.services[object.next++];
}

kern_return_t IOObjectRelease(io_object_t object) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Any kind of handle is erased. Only IOServiceClose closes the backend connection; releasing a
  // connection handle here only forgets it.
  return g_objects.erase(object) ? KERN_SUCCESS : kIOReturnBadArgument;
}

kern_return_t IOServiceOpen(io_service_t service, task_port_t, uint32_t, io_connect_t* connect) {
  if (!connect) return kIOReturnBadArgument;
  Object connection;
  connection.kind = Object::Connection;
  {
    // Backend and class are copied under the lock and the lock is dropped before open, so a slow
    // remote open does not hold up other handle calls.
    std::lock_guard<std::mutex> lock(g_mutex);
    auto found = g_objects.find(service);
    if (found == g_objects.end() || found->second.kind != Object::Service) return kIOReturnBadArgument;
    connection.backend = found->second.backend;
    connection.className = found->second.className;
  }
  connection.connection = connection.backend->open(connection.className);
  // The backend's 0 ("no service") becomes kIOReturnNotFound, and no handle is created.
  if (connection.connection == 0) return kIOReturnNotFound;
  *connect = addObject(std::move(connection));
  return KERN_SUCCESS;
}

kern_return_t IOServiceClose(io_connect_t connect) {
  Backend* backend = nullptr;
  uint32_t connection = 0;
  if (!findConnection(connect, backend, connection)) return kIOReturnBadArgument;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_objects.erase(connect);
  }
  // The handle is already gone whatever the backend answers; its result is passed back.
  return backend->close(connection);
}

kern_return_t IOConnectCallMethod(io_connect_t connection, uint32_t selector, const uint64_t* input,
                                  uint32_t inputCnt, const void* inputStruct, size_t inputStructCnt,
                                  uint64_t* output, uint32_t* outputCnt, void* outputStruct,
                                  size_t* outputStructCnt) {
  Backend* backend = nullptr;
  uint32_t id = 0;
  // An unknown or non-connection handle answers kIOReturnNotOpen, not kIOReturnBadArgument as in
  // IOServiceClose.
  if (!findConnection(connection, backend, id)) return kIOReturnNotOpen;
  return backend->call(id, selector, input, inputCnt, inputStruct, inputStructCnt, output, outputCnt, outputStruct,
                       outputStructCnt);
}

kern_return_t IOConnectCallScalarMethod(io_connect_t connection, uint32_t selector, const uint64_t* input,
                                        uint32_t inputCnt, uint64_t* output, uint32_t* outputCnt) {
  // Scalars only: the struct halves are passed as null and zero.
  return IOConnectCallMethod(connection, selector, input, inputCnt, nullptr, 0, output, outputCnt, nullptr, nullptr);
}

kern_return_t IOConnectCallStructMethod(io_connect_t connection, uint32_t selector, const void* inputStruct,
                                        size_t inputStructCnt, void* outputStruct, size_t* outputStructCnt) {
  // Structs only: the scalar halves are passed as null and zero.
  return IOConnectCallMethod(connection, selector, nullptr, 0, inputStruct, inputStructCnt, nullptr, nullptr,
                             outputStruct, outputStructCnt);
}

}  // extern "C"
