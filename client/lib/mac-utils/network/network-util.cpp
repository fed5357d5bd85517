#include "mac-utils/network/network-util.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

// The address and port grammar is that of sscanf with "%u" / "%d" numbers and
// "%64s" / "%64[...]" fields, scanned by hand: sscanf's numbers wrap around on
// overflow (so "4294967297.1.1.1" would read as 1.1.1.1) and its width-limited
// fields silently cut a long text, both of which would accept a text that is
// not the address it appears to be. Here an overflowing number or an
// over-long field is refused instead.

namespace networkutil {

namespace {

constexpr size_t kFieldMax = 64;       // longest address or port field
constexpr size_t kRewriteSize = 128;   // rewrite buffer, terminator included
constexpr unsigned long kCap = 1000000;  // above every accepted number
const char* const kIpv6Chars = "0123456789abcdefABCDEF:";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* skipBlanks(const char* p) {
  while (isBlank(*p)) ++p;
  return p;
}

size_t wordLength(const char* p) {
  size_t n = 0;
  while (p[n] && !isBlank(p[n])) ++n;
  return n;
}

// A decimal number as scanf reads one: leading white space, an optional sign,
// at least one digit. The magnitude saturates at kCap. Returns the position
// after the digits, or null when there is no digit.
const char* scanDecimal(const char* p, bool* negative, unsigned long* magnitude) {
  p = skipBlanks(p);
  *negative = false;
  if (*p == '+' || *p == '-') {
    *negative = *p == '-';
    ++p;
  }
  if (*p < '0' || *p > '9') return nullptr;
  unsigned long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = std::min(kCap, value * 10 + static_cast<unsigned long>(*p - '0'));
  *magnitude = value;
  return p;
}

// Reads a number from 0 to `limit` ("-0" included); false otherwise.
bool scanBounded(const char*& p, unsigned long limit, unsigned long* value) {
  bool negative = false;
  unsigned long magnitude = 0;
  const char* next = scanDecimal(p, &negative, &magnitude);
  if (!next || (negative && magnitude != 0) || magnitude > limit) return false;
  p = next;
  *value = magnitude;
  return true;
}

// An address with no port after it.
int finishAddress(const char* address, unsigned* out, int* port) {
  if (parse_ipv6_ip(address, out) != 0) return -1;
  *port = -1;
  return 0;
}

}  // namespace

int parse_port_string(const char* text, int* port) {
  if (!text || !port || text[0] != ':') return -1;
  const char* p = text + 1;
  unsigned long value = 0;
  if (!scanBounded(p, 65535, &value)) return -1;
  if (*skipBlanks(p) != '\0') return -1;
  *port = static_cast<int>(value);
  return 0;
}

int hex_to_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int parse_ipv6_value(const char* text, unsigned* value) {
  if (!text || !value) return -1;
  unsigned result = 0;
  int digits = 0;
  for (const char* p = text; *p && *p != ':'; ++p) {
    int digit = hex_to_value(*p);
    if (digit < 0) return -1;
    result = result * 16 + static_cast<unsigned>(digit);
    ++digits;
  }
  *value = result;
  return digits;
}

int is_ipv4_value(unsigned* values) {
  if (!values) return 0;
  for (int i = 0; i < 4; ++i)
    if (values[i] > 255) return 0;
  return 1;
}

int parse_ipv6_ip_partial(const char* text, unsigned* values, int* count) {
  if (!text || !values || !count) return -1;
  int consumed = 0;
  for (int group = 0; group < 8; ++group) {
    int digits = parse_ipv6_value(text + consumed, &values[group]);
    if (digits < 0 || digits > 4) return -1;
    if (digits == 0) return consumed;
    consumed += digits;
    ++*count;
    if (text[consumed] == '\0') return consumed;
    if (text[consumed] == ':') ++consumed;
  }
  return consumed;
}

int merge_ip(unsigned* head, unsigned head_count, unsigned* tail, unsigned tail_count, unsigned* out) {
  if (!out || head_count > 8 || tail_count > 8 - head_count) return -1;
  if ((head_count && !head) || (tail_count && !tail)) return -1;
  unsigned zeros = 8 - head_count - tail_count;
  unsigned slot = 0;
  for (unsigned i = 0; i < head_count; ++i) out[slot++] = head[i];
  for (unsigned i = 0; i < zeros; ++i) out[slot++] = 0;
  for (unsigned i = 0; i < tail_count; ++i) out[slot++] = tail[i];
  return static_cast<int>(tail_count);
}

int parse_ipv6_ip(const char* text, unsigned* out) {
  if (!text || !out) return -1;
  unsigned head[8] = {0};
  unsigned tail[8] = {0};
  int headCount = 0;
  int tailCount = 0;
  int consumed = parse_ipv6_ip_partial(text, head, &headCount);
  if (consumed < 0) return -1;
  const char* rest = text + consumed;
  if (headCount < 8) {
    if (*rest == '\0') return -1;  // too few groups and no "::"
    if (*rest == ':') {
      ++rest;
      if (headCount == 0 && *rest == ':') ++rest;
    }
    consumed = parse_ipv6_ip_partial(rest, tail, &tailCount);
    if (consumed < 0) return -1;
    if (headCount + tailCount < 1 || headCount + tailCount > 7) return -1;
    rest += consumed;
  }
  if (*rest != '\0') return -1;
  merge_ip(head, static_cast<unsigned>(headCount), tail, static_cast<unsigned>(tailCount), out);
  return 0;
}

int parseIPv4(const char* text, unsigned* out, int* port) {
  if (!text || !out || !port) return -1;
  unsigned values[4];
  const char* p = text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && *p++ != '.') return -1;
    unsigned long value = 0;
    if (!scanBounded(p, 255, &value)) return -1;
    values[i] = static_cast<unsigned>(value);
  }
  if (!is_ipv4_value(values)) return -1;
  int parsedPort = -1;
  const char* rest = skipBlanks(p);
  if (*rest) {
    size_t length = wordLength(rest);
    if (length > kFieldMax) return -1;
    char portText[kFieldMax + 1];
    memcpy(portText, rest, length);
    portText[length] = '\0';
    if (parse_port_string(portText, &parsedPort) != 0) return -1;
  }
  std::copy(values, values + 4, out);
  *port = parsedPort;
  return 0;
}

int translateIpv4MappedIpv6(const char* text, char* out) {
  if (!out) return 0;
  size_t used = 0;
  auto put = [&](const char* from, size_t length) {
    length = std::min(length, kRewriteSize - 1 - used);
    memcpy(out + used, from, length);
    used += length;
  };
  if (!text) {
    out[0] = '\0';
    return 0;
  }
  size_t length = strlen(text);
  const char* end = strrchr(text, ']');
  if (!end) end = text + length;
  const char* start = text;
  for (const char* q = end; q > text;) {
    if (*--q == ':') {
      start = q + 1;
      break;
    }
  }
  size_t partLength = static_cast<size_t>(end - start);
  unsigned v[4];
  int port = -1;
  char part[kRewriteSize];
  bool dotted = false;
  if (partLength < sizeof(part)) {
    memcpy(part, start, partLength);
    part[partLength] = '\0';
    dotted = parseIPv4(part, v, &port) == 0;
  }
  if (dotted) {
    char groups[24];
    int written = snprintf(groups, sizeof(groups), "%x%02x:%x%02x", v[0], v[1], v[2], v[3]);
    put(text, static_cast<size_t>(start - text));
    put(groups, static_cast<size_t>(written));
    put(end, length - static_cast<size_t>(end - text));
  } else {
    put(text, length);
  }
  out[used] = '\0';
  return 0;
}

int parseIPv6(const char* text, unsigned* out, int* port) {
  if (!text || !out || !port) return -1;
  // The rewrite buffer holds 127 characters; a longer text is no address.
  if (strnlen(text, kRewriteSize) >= kRewriteSize) return -1;
  char buffer[kRewriteSize] = {0};
  translateIpv4MappedIpv6(text, buffer);
  char address[kFieldMax + 1];

  // A plain address, with nothing but white space after it.
  size_t length = strspn(buffer, kIpv6Chars);
  if (length > kFieldMax) return -1;
  if (length > 0 && *skipBlanks(buffer + length) == '\0') {
    memcpy(address, buffer, length);
    address[length] = '\0';
    return finishAddress(address, out, port);
  }

  // A bracketed address, with a port or nothing after the brackets.
  if (buffer[0] != '[') return -1;
  length = strspn(buffer + 1, kIpv6Chars);
  if (length == 0 || length > kFieldMax) return -1;
  memcpy(address, buffer + 1, length);
  address[length] = '\0';
  const char* after = buffer + 1 + length;
  // Whatever follows an address that is not closed by "]" is ignored, as it
  // is after "]" and white space.
  if (*after != ']') return finishAddress(address, out, port);
  const char* rest = skipBlanks(after + 1);
  if (*rest == '\0') return finishAddress(address, out, port);

  size_t portLength = wordLength(rest);
  if (portLength > kFieldMax) return -1;
  char portText[kFieldMax + 1];
  memcpy(portText, rest, portLength);
  portText[portLength] = '\0';
  int parsedPort = -1;
  if (parse_port_string(portText, &parsedPort) != 0) return -1;
  if (parse_ipv6_ip(address, out) != 0) return -1;
  *port = parsedPort;
  return 0;
}

int isIPv4(const char* text) {
  unsigned values[4];
  int port = -1;
  return parseIPv4(text, values, &port) == 0 ? 1 : 0;
}

int isIPv6(const char* text) {
  unsigned values[8];
  int port = -1;
  return parseIPv6(text, values, &port) == 0 ? 1 : 0;
}

}  // namespace networkutil
