/*
 * Splits libcurl's collected header text at each "\r\n" into one map with lower-cased names,
 * skipping any line without ": ".
 */
#include "protocol/http/header-parser.h"

#include <cctype>

namespace Nimbra {
namespace Http {

HeaderMap parseHeader(const std::string& text) {
  HeaderMap headers;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = text.substr(start, end - start);
    size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Map assignment, so a repeated name keeps the later line's value; "Location: /a" stores
    // "location" -> "/a".
    headers[name] = line.substr(colon + 2);
  }
  return headers;
}

}  // namespace Http
}  // namespace Nimbra
