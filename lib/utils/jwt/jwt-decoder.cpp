/*
 * Splits a token at its two dots and decodes each of the three parts as Base64url. It checks that
 * the header and payload parse as JSON objects and returns the payload text; every failure throws
 * DecodeError naming the part.
 */
#include "utils/jwt/jwt-decoder.h"

#include <json/json.h>

#include "json/json-utils.h"

namespace Utils {
namespace JWT {

namespace {

// Maps one character of the URL-safe alphabet to its 6-bit value; "+", "/" and anything else give
// -1.
int base64UrlValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// Base64url without padding (trailing "=" tolerated). Throws DecodeError.
std::string base64UrlDecode(std::string text, const char* part) {
  while (!text.empty() && text.back() == '=') text.pop_back();
  // One leftover character carries only 6 bits, too few for a byte.
  if (text.size() % 4 == 1) throw DecodeError(std::string("invalid base64url length in token ") + part);
  std::string out;
  out.reserve(text.size() * 3 / 4);
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    const int v = base64UrlValue(c);
    if (v < 0) throw DecodeError(std::string("invalid base64url character in token ") + part);
    // Bits gather six at a time, and a byte is emitted once 8 are held. Four characters give 24
    // bits, which is 3 bytes; three give 18 bits, which is 2 bytes with 2 bits dropped.
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  return out;
}

void requireObject(const std::string& text, const char* part) {
  Json::Value value;
  if (!JsonUtils::FromString(text, &value, nullptr) || !value.isObject())
    throw DecodeError(std::string("token ") + part + " is not a JSON object");
}

}  // namespace

std::string decodePayload(const std::string& token) {
  const size_t first = token.find('.');
  const size_t second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
  // There must be exactly two dots, so "a.b" and "a.b.c.d" are rejected; an empty signature, as in
  // "h.p.", passes.
  if (second == std::string::npos || token.find('.', second + 1) != std::string::npos)
    throw DecodeError("invalid token supplied: not three dot-separated parts");
  const std::string header = base64UrlDecode(token.substr(0, first), "header");
  const std::string payload = base64UrlDecode(token.substr(first + 1, second - first - 1), "payload");
  // The signature is decoded only to reject a bad character or length; its bytes are discarded.
  base64UrlDecode(token.substr(second + 1), "signature");
  requireObject(header, "header");
  requireObject(payload, "payload");
  return payload;
}

}  // namespace JWT
}  // namespace Utils
