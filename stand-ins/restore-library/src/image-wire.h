// The image routes between the restore library stand-in and the backup-server
// stand-in: GET with the query parameters named, the token as a bearer
// "Authorization" header, over connections kept alive.
//   ping                          -> 200 {}
//   size    path, check_password  -> {"size": N}; 403 when the password
//                                    header does not match the backup's
//   extent  path, offset          -> {"offset": N, "length": N, "data": bool}
//   extents path, offset, count   -> {"extents": [[offset, length, data], ...]}:
//                                    the extents from `offset` on, in order, the
//                                    first starting there, at most
//                                    min(count, kMaxExtents), none from the end
//                                    of the image on; data is 1 or 0
//   read    path, offset, length  -> the bytes (at most kMaxRead, inside one
//                                    data extent)
//   data    path, offset, length  -> the bytes of the data extents inside
//                                    [offset, offset + length), one after the
//                                    other, holes left out (at most kMaxRead of
//                                    them); 403 when the password header does
//                                    not match the backup's
// 401 for a wrong token, 404 for an unknown image or a range out of bounds.
#pragma once

#include <cstdint>

namespace DedupAgent {
namespace Restore {
namespace wire {

constexpr const char* kPingPath = "/stand-in/images/ping";
constexpr const char* kSizePath = "/stand-in/images/size";
constexpr const char* kExtentPath = "/stand-in/images/extent";
constexpr const char* kExtentsPath = "/stand-in/images/extents";
constexpr const char* kReadPath = "/stand-in/images/read";
constexpr const char* kDataPath = "/stand-in/images/data";
constexpr const char* kPasswordHeader = "X-Decrypt-Password";
constexpr uint64_t kMaxRead = 8 << 20;
constexpr uint64_t kMaxExtents = 65536;

}  // namespace wire
}  // namespace Restore
}  // namespace DedupAgent
