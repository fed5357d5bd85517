// Stand-in for the IOKit user-client calls the service makes, from matching a
// service class to calling a selector of an open connection.
//
// Every call is forwarded to the simulated kernel extension (SimKext):
//   - in this process, when the environment variable CORVESSA_SIM_KEXTD is
//     unset or empty;
//   - over a Unix socket to the sim-kextd daemon when CORVESSA_SIM_KEXTD names
//     the daemon's socket path, so that virtual disks outlive the process.
// The choice is made when a service is matched (IOServiceGetMatchingServices)
// and holds for the connections opened to that service.
//
// The semantics follow IOKit's: IOServiceGetMatchingServices consumes the
// matching dictionary; services and iterators are released with
// IOObjectRelease; a call's output counts are capacities on entry and the
// amounts written on return. All functions are thread-safe.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int kern_return_t;
typedef kern_return_t IOReturn;
typedef uint32_t mach_port_t;
typedef mach_port_t task_port_t;
typedef mach_port_t io_object_t;
typedef io_object_t io_service_t;
typedef io_object_t io_iterator_t;
typedef io_object_t io_connect_t;

typedef struct __CFDictionary* CFMutableDictionaryRef;
typedef const struct __CFDictionary* CFDictionaryRef;

#define KERN_SUCCESS 0
#define kIOReturnSuccess 0
#define kIOReturnError ((IOReturn)0xe00002bc)
#define kIOReturnNoMemory ((IOReturn)0xe00002bd)
#define kIOReturnNoDevice ((IOReturn)0xe00002c0)
#define kIOReturnBadArgument ((IOReturn)0xe00002c2)
#define kIOReturnUnsupported ((IOReturn)0xe00002c7)
#define kIOReturnNotOpen ((IOReturn)0xe00002cd)
#define kIOReturnTimeout ((IOReturn)0xe00002d6)
#define kIOReturnNotPermitted ((IOReturn)0xe00002e2)
#define kIOReturnNotFound ((IOReturn)0xe00002f0)
#define kIOReturnNotReady ((IOReturn)0xe00002d8)
#define kIOReturnIPCError ((IOReturn)0xe00002e7)

#define kIOMasterPortDefault ((mach_port_t)0)
#define kIOMainPortDefault kIOMasterPortDefault

mach_port_t mach_task_self(void);

// A matching dictionary for the service class `name`; consumed by
// IOServiceGetMatchingServices. Null when `name` is null.
CFMutableDictionaryRef IOServiceMatching(const char* name);
// An iterator over the registered services of the dictionary's class (none
// until the kernel extension's bundle is loaded). Consumes `matching`.
kern_return_t IOServiceGetMatchingServices(mach_port_t mainPort, CFDictionaryRef matching,
                                           io_iterator_t* existing);
// The next service of the iterator, or 0 at its end. The caller releases it.
io_object_t IOIteratorNext(io_iterator_t iterator);
kern_return_t IOObjectRelease(io_object_t object);
// Opens a user-client connection to `service`.
kern_return_t IOServiceOpen(io_service_t service, task_port_t owningTask, uint32_t type, io_connect_t* connect);
kern_return_t IOServiceClose(io_connect_t connect);

kern_return_t IOConnectCallMethod(io_connect_t connection, uint32_t selector, const uint64_t* input,
                                  uint32_t inputCnt, const void* inputStruct, size_t inputStructCnt,
                                  uint64_t* output, uint32_t* outputCnt, void* outputStruct,
                                  size_t* outputStructCnt);
kern_return_t IOConnectCallScalarMethod(io_connect_t connection, uint32_t selector, const uint64_t* input,
                                        uint32_t inputCnt, uint64_t* output, uint32_t* outputCnt);
kern_return_t IOConnectCallStructMethod(io_connect_t connection, uint32_t selector, const void* inputStruct,
                                        size_t inputStructCnt, void* outputStruct, size_t* outputStructCnt);

#ifdef __cplusplus
}
#endif
