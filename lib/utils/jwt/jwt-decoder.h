// Reads the payload of a JSON Web Token without checking its signature: the
// restore job hands the token back to the backup server, which checks it.
#pragma once

#include <stdexcept>
#include <string>

namespace Utils {
namespace JWT {

// Thrown for a token that is not three Base64url parts joined by dots whose
// header and payload are JSON objects. what() says which part failed.
class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const std::string& what) : std::runtime_error(what) {}
};

// The payload part of `token` as JSON text. Throws DecodeError (see above).
// Thread-safe.
std::string decodePayload(const std::string& token);

}  // namespace JWT
}  // namespace Utils
