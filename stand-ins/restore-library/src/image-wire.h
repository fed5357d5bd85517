// The image routes between the restore library stand-in and the backup-server
// stand-in: GET with the query parameters named, the token as a bearer
// "Authorization" header.
//   ping                          -> 200 {}
//   size   path, check_password   -> {"size": N}; 403 when the password
//                                    header does not match the backup's
//   extent path, offset           -> {"offset": N, "length": N, "data": bool}
//   read   path, offset, length   -> the bytes (at most kMaxRead, inside one
//                                    data extent)
// 401 for a wrong token, 404 for an unknown image.
#pragma once

#include <cstdint>

namespace DedupAgent {
namespace Restore {
namespace wire {

constexpr const char* kPingPath = "/stand-in/images/ping";
constexpr const char* kSizePath = "/stand-in/images/size";
constexpr const char* kExtentPath = "/stand-in/images/extent";
constexpr const char* kReadPath = "/stand-in/images/read";
constexpr const char* kPasswordHeader = "X-Decrypt-Password";
constexpr uint64_t kMaxRead = 8 << 20;

}  // namespace wire
}  // namespace Restore
}  // namespace DedupAgent
