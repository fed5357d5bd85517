// The IPv4 / IPv6 address parsers: tables of accepted and refused texts, and
// texts longer than every field and buffer the parsers use.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "mac-utils/network/network-util.h"
#include "mac-utils/network/network.h"

namespace {

using namespace networkutil;

using Groups = std::array<unsigned, 8>;
// Stored in an output before a call; finding it there afterwards shows that a refused text left
// the output unwritten.
constexpr int kUntouched = 12345;

// ---------------------------------------------------------------- ports

struct PortCase {
  const char* text;
  int rc;
  int port;  // kUntouched when refused
};

// parse_port_string takes a colon, then a decimal number that may have leading white space and a
// sign, then only white space. So ":0x10" fails on the "x10" after the 0, and " :80" on the space
// before the colon. ":4294967376", which is 2^32 + 80, is refused instead of wrapping.
TEST(ParsePortString, AcceptsAColonAndANumberFrom0To65535Only) {
  const PortCase cases[] = {
      {":0", 0, 0},           {":80", 0, 80},          {":65535", 0, 65535},    {":80 ", 0, 80},
      {":80\n", 0, 80},       {": 80", 0, 80},         {":+80", 0, 80},         {":-0", 0, 0},
      {":65536", -1, kUntouched}, {":-1", -1, kUntouched}, {":80x", -1, kUntouched}, {"80", -1, kUntouched},
      {":", -1, kUntouched},  {"", -1, kUntouched},    {" :80", -1, kUntouched}, {":80 x", -1, kUntouched},
      {":x80", -1, kUntouched}, {":0x10", -1, kUntouched},
      // Would wrap around to 80 and to 1 in a 32-bit number.
      {":4294967376", -1, kUntouched}, {":99999999999999999999", -1, kUntouched},
  };
  for (const PortCase& c : cases) {
    int port = kUntouched;
    EXPECT_EQ(parse_port_string(c.text, &port), c.rc) << '"' << c.text << '"';
    EXPECT_EQ(port, c.port) << '"' << c.text << '"';
  }
  // A null text is refused.
  int port = kUntouched;
  EXPECT_EQ(parse_port_string(nullptr, &port), -1);
}

// ---------------------------------------------------------------- groups

TEST(HexToValue, MapsHexadecimalDigitsOnly) {
  // hex_to_value gives a digit's value in either case and -1 for anything else, the terminator
  // included.
  const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10},
                                        {'F', 15}, {'g', -1}, {'G', -1}, {':', -1}, {'.', -1}, {'\0', -1}};
  for (const auto& c : cases) EXPECT_EQ(hex_to_value(c.first), c.second) << c.first;
}

// parse_ipv6_value reads hex digits up to a colon or the end, returning how many it read and
// storing the value. "12345" gives 5 and 0x12345 here; the five-digit group is refused by
// parse_ipv6_ip_partial instead. Any other character, such as the "." in "1.2", returns -1 and
// leaves value alone.
TEST(ParseIpv6Value, ReadsOneGroupUpToTheColon) {
  struct Case {
    const char* text;
    int rc;
    unsigned value;
  } const cases[] = {
      {"", 0, 0},       {":", 0, 0},         {"1", 1, 1},        {"ffff", 4, 0xffff}, {"abcd:1", 4, 0xabcd},
      {"12345", 5, 0x12345}, {"1x", -1, 777},  {"x", -1, 777},    {"1.2", -1, 777},
  };
  for (const Case& c : cases) {
    unsigned value = 777;
    EXPECT_EQ(parse_ipv6_value(c.text, &value), c.rc) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// parse_ipv6_ip_partial reads colon-separated groups until "::", the end or the eighth group, and
// returns the characters consumed along with the group count. "1::2" stops after "1:" with 2 and
// one group, and "1:2:...:9" stops after eight groups and 16 characters. On an error it returns -1
// with earlier groups already stored, as "1:x" leaves 1 and a count of 1.
TEST(ParseIpv6IpPartial, ReadsARunOfGroupsAndCountsThem) {
  struct Case {
    const char* text;
    int rc;
    int count;
    std::vector<unsigned> values;
  } const cases[] = {
      {"1:2:3", 5, 3, {1, 2, 3}},
      {"1::2", 2, 1, {1}},
      {"", 0, 0, {}},
      {"::1", 0, 0, {}},
      {"1:2:3:4:5:6:7:8:9", 16, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"12345", -1, 0, {}},
      {"1:x", -1, 1, {1}},
  };
  for (const Case& c : cases) {
    unsigned values[8] = {0};
    int count = 0;
    EXPECT_EQ(parse_ipv6_ip_partial(c.text, values, &count), c.rc) << c.text;
    EXPECT_EQ(count, c.count) << c.text;
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(values[i], c.values[i]) << c.text;
  }
  // The count is added to, not set.
  unsigned values[8] = {0};
  int count = 5;
  // "1:2" consumes 3 characters and adds two groups, taking the count from 5 to 7.
  EXPECT_EQ(parse_ipv6_ip_partial("1:2", values, &count), 3);
  EXPECT_EQ(count, 7);
}

// merge_ip lays out the head, then zero groups, then the tail, as eight groups. It returns 1 when
// zeros were put in, and 0 when the head alone filled all eight.
TEST(MergeIp, PutsZeroGroupsBetweenHeadAndTail) {
  unsigned head[] = {1, 2};
  unsigned tail[] = {3};
  Groups out{};
  EXPECT_EQ(merge_ip(head, 2, tail, 1, out.data()), 1);
  EXPECT_EQ(out, (Groups{1, 2, 0, 0, 0, 0, 0, 3}));

  unsigned eight[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(merge_ip(eight, 8, nullptr, 0, out.data()), 0);
  EXPECT_EQ(out, (Groups{1, 2, 3, 4, 5, 6, 7, 8}));

  // More than eight groups would write past the address: nothing is written.
  Groups untouched{9, 9, 9, 9, 9, 9, 9, 9};
  out = untouched;
  // Nine groups are refused, and so is 0xFFFFFFFF + 2, though that sum wraps to 1 in 32-bit
  // unsigned arithmetic.
  EXPECT_EQ(merge_ip(eight, 8, tail, 1, out.data()), -1);
  EXPECT_EQ(merge_ip(eight, 0xFFFFFFFFu, tail, 2, out.data()), -1);
  EXPECT_EQ(out, untouched);
}

// is_ipv4_value returns 1 only when all four values are at most 255.
TEST(IsIpv4Value, AllFourAtMost255) {
  unsigned ok[] = {0, 255, 1, 2};
  unsigned bad[] = {0, 1, 256, 2};
  EXPECT_EQ(is_ipv4_value(ok), 1);
  EXPECT_EQ(is_ipv4_value(bad), 0);
}

struct Ipv6IpCase {
  const char* text;
  bool accepted;
  Groups groups;
};

// parse_ipv6_ip needs eight groups, or one "::" that stands for at least one zero group, and
// writes all eight only on success.
TEST(ParseIpv6Ip, AcceptsEightGroupsOrOneDoubleColon) {
  const Ipv6IpCase cases[] = {
      {"1:2:3:4:5:6:7:8", true, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"::1", true, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"1::", true, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"1::2", true, {1, 0, 0, 0, 0, 0, 0, 2}},
      {"1:2:3:4:5:6:7::", true, {1, 2, 3, 4, 5, 6, 7, 0}},
      {"::2:3:4:5:6:7:8", true, {0, 2, 3, 4, 5, 6, 7, 8}},
      {"ABCD::ef01", true, {0xabcd, 0, 0, 0, 0, 0, 0, 0xef01}},
      {":1:2", true, {0, 0, 0, 0, 0, 0, 1, 2}},                // read like ::1:2
      {"1:2:3:4:5:6:7:8:", true, {1, 2, 3, 4, 5, 6, 7, 8}},    // colon after the eighth group
      {"::", false, {}},
      {"1:2:3", false, {}},
      {"1:::2", false, {}},
      {"1::2::3", false, {}},
      {"12345::1", false, {}},
      {"::1.2.3.4", false, {}},
      {"1:2:3:4:5:6:7::8", false, {}},  // "::" standing for no group
      {"1:2:3:4:5:6:7:8:9", false, {}},
      {"1:2:3:4:5:6:7:8::", false, {}},
      {"", false, {}},
      {"g::1", false, {}},
      {"::1%en0", false, {}},
  };
  for (const Ipv6IpCase& c : cases) {
    // Seven in every group shows that a refused text wrote nothing.
    const Groups untouched{7, 7, 7, 7, 7, 7, 7, 7};
    Groups out = untouched;
    EXPECT_EQ(parse_ipv6_ip(c.text, out.data()), c.accepted ? 0 : -1) << c.text;
    EXPECT_EQ(out, c.accepted ? c.groups : untouched) << c.text;
  }
}

// ---------------------------------------------------------------- IPv4

struct Ipv4Case {
  std::string text;
  bool accepted;
  std::array<unsigned, 4> values;
  int port;
};

// parseIPv4 reads four dot-separated numbers, taking leading white space, leading zeros and a
// sign, so "-0" reads as 0 while "-1" is refused. After the fourth number, the first word, if any,
// must be a port text and anything after it is ignored, so ":80 more" gives 80. A missing port is
// reported as -1.
TEST(ParseIpv4, AcceptsFourNumbersUpTo255AndAnOptionalPort) {
  const Ipv4Case cases[] = {
      {"10.0.0.1", true, {10, 0, 0, 1}, -1},
      {"255.255.255.255", true, {255, 255, 255, 255}, -1},
      {"1.2.3.4:65535", true, {1, 2, 3, 4}, 65535},
      {"1.2.3.4:0", true, {1, 2, 3, 4}, 0},
      {"1.2.3.4 ", true, {1, 2, 3, 4}, -1},
      {"1.2.3.4 :80", true, {1, 2, 3, 4}, 80},
      {"1.2.3.4:80 more", true, {1, 2, 3, 4}, 80},  // the port ends at white space
      {" 1.2.3.4", true, {1, 2, 3, 4}, -1},
      {"01.002.3.4", true, {1, 2, 3, 4}, -1},
      {"-0.0.0.0", true, {0, 0, 0, 0}, -1},
      {"1.2.3.4:65536", false, {}, 0},
      {"1.2.3.4:", false, {}, 0},
      {"1.2.3.4x", false, {}, 0},
      {"256.1.1.1", false, {}, 0},
      {"1.2.3.256", false, {}, 0},
      {"1.2.3", false, {}, 0},
      {"1.2.3.4.5", false, {}, 0},
      {"1 .2.3.4", false, {}, 0},
      {"", false, {}, 0},
      {"a.b.c.d", false, {}, 0},
      {"localhost", false, {}, 0},
      {"-1.2.3.4", false, {}, 0},
      // Numbers that wrap around to 1 in 32 bits are refused, not read as 1.
      {"4294967297.1.1.1", false, {}, 0},
      {"-4294967295.0.0.1", false, {}, 0},
      // A port text past 64 characters is refused rather than cut to ":0...01".
      {"1.2.3.4:" + std::string(62, '0') + "1" + "99999", false, {}, 0},
      // ... while 64 characters still fit.
      {"1.2.3.4:" + std::string(60, '0') + "443", true, {1, 2, 3, 4}, 443},
  };
  // The two long port texts are 69 and 64 characters. ":" + 62 zeros + "1" + "99999" would read as
  // port 1 if cut to 64, and ":" + 60 zeros + "443" is exactly 64.
  for (const Ipv4Case& c : cases) {
    std::array<unsigned, 4> out{7, 7, 7, 7};
    int port = kUntouched;
    EXPECT_EQ(parseIPv4(c.text.c_str(), out.data(), &port), c.accepted ? 0 : -1) << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_EQ(out, c.values) << c.text;
      EXPECT_EQ(port, c.port) << c.text;
    } else {
      EXPECT_EQ(out, (std::array<unsigned, 4>{7, 7, 7, 7})) << c.text;
      EXPECT_EQ(port, kUntouched) << c.text;
    }
    // isIPv4 returns 1 exactly when parseIPv4 accepts.
    EXPECT_EQ(isIPv4(c.text.c_str()), c.accepted ? 1 : 0) << c.text;
  }
}

// ---------------------------------------------------------------- IPv6

TEST(TranslateIpv4MappedIpv6, RewritesATrailingDottedPart) {
  // In these cases a dotted quad a.b.c.d that starts the text or follows a colon becomes two
  // groups, each the first byte in hex followed by the second as two hex digits. So 192.168 gives
  // c0a8, 1.10 gives 10a and 0.1 gives 001. A quad after "[" or with three parts is copied
  // unchanged, and text after the quad, such as "]:80", is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"::ffff:192.168.1.10", "::ffff:c0a8:10a"},
      {"::ffff:10.0.0.1", "::ffff:a00:001"},
      {"0.0.0.1", "000:001"},
      {"1.2.3.4", "102:304"},
      {"64:ff9b::1.2.3.4", "64:ff9b::102:304"},
      {"[::ffff:1.2.3.4]:80", "[::ffff:102:304]:80"},
      {"[1.2.3.4]", "[1.2.3.4]"},
      {"::1", "::1"},
      {"fe80::1%en0", "fe80::1%en0"},
      {"::ffff:1.2.3", "::ffff:1.2.3"},
      {"", ""},
  };
  for (const auto& c : cases) {
    char out[128];
    // The 'Z' fill shows that a terminator is written.
    memset(out, 'Z', sizeof(out));
    EXPECT_EQ(translateIpv4MappedIpv6(c.first, out), 0);
    EXPECT_STREQ(out, c.second) << c.first;
  }
}

TEST(TranslateIpv4MappedIpv6, NeverWritesPast128BytesAndAlwaysTerminates) {
  const std::string texts[] = {std::string(127, 'a'), std::string(128, 'a'), std::string(400, 'a'),
                               std::string(150, 'x') + ":1.2.3.4", std::string(125, ':') + "255.255.255.255"};
  for (const std::string& text : texts) {
    char area[256];
    memset(area, 'Z', sizeof(area));
    EXPECT_EQ(translateIpv4MappedIpv6(text.c_str(), area), 0);
    size_t length = strnlen(area, sizeof(area));
    EXPECT_LE(length, 127u) << text.size();
    // Bytes 128 and on of the 256-byte area must keep their 'Z'.
    for (size_t i = 128; i < sizeof(area); ++i) ASSERT_EQ(area[i], 'Z') << "byte " << i << " of " << text.size();
  }
  // Exactly 127 characters are kept.
  char out[128];
  // Longer text is cut to its first 127 characters.
  translateIpv4MappedIpv6(std::string(300, 'b').c_str(), out);
  EXPECT_EQ(std::string(out), std::string(127, 'b'));
}

struct Ipv6Case {
  std::string text;
  bool accepted;
  Groups groups;
  int port;
};

// parseIPv6 applies the dotted-quad rewrite into a 128-byte buffer. It then takes a bare field of
// hex digits and colons with only white space after it, or a bracketed field. After "]" only white
// space or a port text may follow. When the character after the field is not "]", the rest is
// ignored, which is why "[::1x]", "[::1" and "[fe80::1%en0]:443" pass with no port. Without
// brackets, a trailing ":8443" is just another group.
TEST(ParseIpv6, AcceptsPlainBracketedAndPortForms) {
  const Groups loopback{0, 0, 0, 0, 0, 0, 0, 1};
  const Ipv6Case cases[] = {
      {"::1", true, loopback, -1},
      {"[::1]", true, loopback, -1},
      {"[::1]:8443", true, loopback, 8443},
      {"[fe80::1]:443", true, {0xfe80, 0, 0, 0, 0, 0, 0, 1}, 443},
      {"::ffff:192.168.1.10", true, {0, 0, 0, 0, 0, 0xffff, 0xc0a8, 0x10a}, -1},
      {"::ffff:10.0.0.1", true, {0, 0, 0, 0, 0, 0xFFFF, 0xA00, 0x1}, -1},
      {"[::ffff:1.2.3.4]:80", true, {0, 0, 0, 0, 0, 0xffff, 0x102, 0x304}, 80},
      {"::1:8443", true, {0, 0, 0, 0, 0, 0, 1, 0x8443}, -1},  // no port: a group
      {"[::1x]", true, loopback, -1},                           // the rest after "x" is ignored
      {"[::1", true, loopback, -1},
      {"::1 ", true, loopback, -1},
      {"[::1] ", true, loopback, -1},
      {"[::1] :80", true, loopback, 80},
      {"1:2:3:4:5:6:7:8", true, {1, 2, 3, 4, 5, 6, 7, 8}, -1},
      {"[::1]8443", false, {}, 0},
      {"fe80::1%en0", false, {}, 0},
      {"[fe80::1%en0]:443", true, {0xfe80, 0, 0, 0, 0, 0, 0, 1}, -1},  // as "[::1x]"
      {"[::1]:65536", false, {}, 0},
      {"[::1]:", false, {}, 0},
      {"[::1]:80x", false, {}, 0},
      {"[]", false, {}, 0},
      {"[]:80", false, {}, 0},
      {"::", false, {}, 0},
      {"[::]:80", false, {}, 0},
      {" ::1", false, {}, 0},
      {"10.0.0.1", false, {}, 0},
      {"1.2.3.4", false, {}, 0},
      {"localhost", false, {}, 0},
      {"", false, {}, 0},
      // A port text past 64 characters is refused rather than cut to ":0...01".
      {"[::1]:" + std::string(62, '0') + "1" + "99999", false, {}, 0},
      // 127 characters still fit the rewrite buffer; 128 do not.
      {"::1" + std::string(124, ' '), true, loopback, -1},
      {"::1" + std::string(125, ' '), false, {}, 0},
      // An address field past 64 characters.
      {"[" + std::string(70, '0') + "::1]", false, {}, 0},
      {std::string(70, '0') + "::1", false, {}, 0},
  };
  for (const Ipv6Case& c : cases) {
    Groups out{7, 7, 7, 7, 7, 7, 7, 7};
    int port = kUntouched;
    EXPECT_EQ(parseIPv6(c.text.c_str(), out.data(), &port), c.accepted ? 0 : -1) << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_EQ(out, c.groups) << c.text;
      EXPECT_EQ(port, c.port) << c.text;
    } else {
      EXPECT_EQ(out, (Groups{7, 7, 7, 7, 7, 7, 7, 7})) << c.text;
      EXPECT_EQ(port, kUntouched) << c.text;
    }
    // isIPv6 returns 1 exactly when parseIPv6 accepts.
    EXPECT_EQ(isIPv6(c.text.c_str()), c.accepted ? 1 : 0) << c.text;
  }
}

// Every parser refuses a null text, and both is-functions return 0.
TEST(ParseIpv6, NullArgumentsAreRefused) {
  Groups out{};
  int port = 0;
  EXPECT_EQ(parseIPv6(nullptr, out.data(), &port), -1);
  EXPECT_EQ(parseIPv4(nullptr, out.data(), &port), -1);
  EXPECT_EQ(parse_ipv6_ip(nullptr, out.data()), -1);
  EXPECT_EQ(isIPv4(nullptr), 0);
  EXPECT_EQ(isIPv6(nullptr), 0);
}

// ---------------------------------------------------------------- kinds

TEST(GetIpKind, ClassifiesIpv4ThenIpv6) {
  const std::pair<const char*, int> cases[] = {
      {"10.0.0.1", 1},      {"10.0.0.1:443", 1}, {"[fe80::1]:443", 2}, {"::1", 2},
      {"fe80::1c8e:5a2f:9b3d:7e41", 2}, {"localhost", 0}, {"256.1.1.1", 0}, {"", 0},
      {"fe80::1%en0", 0},   {"[10.0.0.1]", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(network::getIPKind(c.first), c.second) << c.first;
    EXPECT_EQ(network::isIpv4(c.first), c.second == 1) << c.first;
    EXPECT_EQ(network::isIpv6(c.first), c.second == 2) << c.first;
  }
}

// ---------------------------------------------------------------- against sscanf

// The grammar as sscanf reads it, with buffers large enough for the short
// texts compared below (no field is cut, no number overflows).
int sscanfPort(const char* text, int* port) {
  int value = 0;
  char rest[33];
  if (sscanf(text, ":%d%32s", &value, rest) != 1 || value < 0 || value > 65535) return -1;
  *port = value;
  return 0;
}

// Reference IPv4 grammar. Four assignments mean no tail and a port of -1; five mean the tail's
// first word must be a port text. %u takes a sign, so "-3" wraps above 255 and is refused, and
// outputs are written only on success.
int sscanfIpv4(const char* text, unsigned* out, int* port) {
  unsigned v[4];
  char rest[65];
  int assigned = sscanf(text, "%u.%u.%u.%u%64s", &v[0], &v[1], &v[2], &v[3], rest);
  for (int i = 0; i < 4 && assigned >= 4; ++i)
    if (v[i] > 255) return -1;
  int parsedPort = -1;
  if (assigned == 5) {
    if (sscanfPort(rest, &parsedPort) != 0) return -1;
  } else if (assigned != 4) {
    return -1;
  }
  std::copy(v, v + 4, out);
  *port = parsedPort;
  return 0;
}

// Reference IPv6 grammar over the rewritten text, tried in order. First a bare field with nothing
// but white space after it. Then a bracketed field where "]" does not follow or only white space
// does. Last, a bracketed field followed by a word that must be a port text.
int sscanfIpv6(const char* text, unsigned* out, int* port) {
  char buffer[128] = {0};
  translateIpv4MappedIpv6(text, buffer);
  char address[65];
  char rest[65];
  // A return of 2 means a word follows the bare field; the text then falls to the bracketed forms,
  // which fail on the missing "[".
  if (sscanf(buffer, "%64[0123456789abcdefABCDEF:]%64s", address, rest) == 1) {
    if (parse_ipv6_ip(address, out) != 0) return -1;
    *port = -1;
    return 0;
  }
  if (sscanf(buffer, "[%64[0123456789abcdefABCDEF:]]%64s", address, rest) == 1) {
    if (parse_ipv6_ip(address, out) != 0) return -1;
    *port = -1;
    return 0;
  }
  if (sscanf(buffer, "[%64[0123456789abcdefABCDEF:]]%64s", address, rest) != 2) return -1;
  int parsedPort = -1;
  if (sscanfPort(rest, &parsedPort) != 0 || parse_ipv6_ip(address, out) != 0) return -1;
  *port = parsedPort;
  return 0;
}

// Random short texts made of the fragments that matter, with no number long
// enough to overflow.
std::vector<std::string> randomTexts(const std::vector<std::string>& fragments, size_t count, size_t maxFragments) {
  // A fixed seed gives the same texts on every run.
  std::mt19937 random(20240611);
  std::vector<std::string> texts;
  for (size_t n = 0; n < count; ++n) {
    // Between 0 and maxFragments fragments, so the empty text is drawn too.
    size_t length = random() % (maxFragments + 1);
    std::string text;
    for (size_t i = 0; i < length; ++i) text += fragments[random() % fragments.size()];
    texts.push_back(text);
  }
  return texts;
}

// Random near-miss texts go through both the real parser and the sscanf reference. The two must
// agree on the return value, the outputs and the port, including the sentinel left on refusal.
TEST(AddressGrammar, MatchesSscanfOnShortTexts) {
  // Four numbers with separators and a tail, each drawn from near-misses.
  const std::vector<std::string> numbers = {"0", "1", "25", "255", "256", "+7", "-0", "-3", " 9", "007", "", "x"};
  // The repeated "." makes a well-formed separator the likeliest draw.
  const std::vector<std::string> separators = {".", ".", ".", ".", " .", ":", ".."};
  const std::vector<std::string> tails = {"", "", ":80", ":65535", ":65536", " ", " :80", "x", ":", ":8 0",
                                          ".5", ":-1", ":+0", " junk", ":80 junk", "\t:1"};
  std::mt19937 random(99);
  auto pick = [&random](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  size_t accepted = 0;
  for (int n = 0; n < 60000; ++n) {
    std::string text = pick(numbers);
    for (int i = 0; i < 3; ++i) text += pick(separators) + pick(numbers);
    text += pick(tails);
    int a = kUntouched, b = kUntouched;
    // The whole text also goes to the port parser, which refuses it unless it starts with a colon.
    ASSERT_EQ(parse_port_string(text.c_str(), &a), sscanfPort(text.c_str(), &b)) << '"' << text << '"';
    ASSERT_EQ(a, b) << '"' << text << '"';
    std::array<unsigned, 4> x{}, y{};
    int rc = parseIPv4(text.c_str(), x.data(), &a);
    ASSERT_EQ(rc, sscanfIpv4(text.c_str(), y.data(), &b)) << '"' << text << '"';
    ASSERT_EQ(x, y) << text;
    ASSERT_EQ(a, b) << text;
    if (rc == 0) ++accepted;
  }
  // Checks that the draws reach the accepting path often, not only the refusals.
  EXPECT_GT(accepted, 1000u);
  // Each tail on its own is a port text, giving the port grammar a direct comparison.
  for (const std::string& tail : tails) {
    int a = kUntouched, b = kUntouched;
    ASSERT_EQ(parse_port_string(tail.c_str(), &a), sscanfPort(tail.c_str(), &b)) << '"' << tail << '"';
    ASSERT_EQ(a, b) << '"' << tail << '"';
  }

  // The fragments include an over-long group, a zone suffix, a dotted quad for the rewrite and the
  // mapped prefix.
  const std::vector<std::string> ipv6Fragments = {"1", "ffff", "A0", "12345", ":", ":", "::", "[", "]", "]:443",
                                               ":80", " ", "x", "%en0", "1.2.3.4", ".", "::ffff:"};
  accepted = 0;
  for (const std::string& text : randomTexts(ipv6Fragments, 60000, 8)) {
    int a = kUntouched, b = kUntouched;
    Groups x{}, y{};
    int rc = parseIPv6(text.c_str(), x.data(), &a);
    ASSERT_EQ(rc, sscanfIpv6(text.c_str(), y.data(), &b)) << '"' << text << '"';
    ASSERT_EQ(x, y) << text;
    ASSERT_EQ(a, b) << text;
    if (rc == 0) ++accepted;
  }
  EXPECT_GT(accepted, 100u);
}

// Texts of every length up to well past each buffer (33, 65 and 128 bytes):
// under AddressSanitizer any read or write outside them fails this test.
TEST(AddressGrammar, LongTextsAreHandledWithinBounds) {
  // Twelve fragments, matching the % 12 below.
  const std::string fragments[] = {"1", "f", ":", ".", "[", "]", " ", "%", "1.2.3.4", "::ffff:", "ffff:", "9"};
  std::mt19937 random(7);
  // Lengths 0 to 600 in steps of 3, twelve texts each and six wrappings per text: 201 × 12 × 6 =
  // 14472 candidates.
  for (size_t length = 0; length <= 600; length += 3) {
    for (int variant = 0; variant < 12; ++variant) {
      std::string text;
      while (text.size() < length) text += fragments[random() % 12];
      for (const std::string& candidate :
           {text, "[" + text + "]:80", "::ffff:" + text, "1.2.3.4:" + text, "[::1]:" + text, ":" + text}) {
        Groups groups{};
        std::array<unsigned, 4> values{};
        int port = kUntouched;
        // An accepted text must give 16-bit groups, a port from -1 to 65535, and be at most 127
        // characters long.
        if (parseIPv6(candidate.c_str(), groups.data(), &port) == 0) {
          for (unsigned g : groups) ASSERT_LE(g, 0xFFFFu);
          ASSERT_GE(port, -1);
          ASSERT_LE(port, 65535);
          ASSERT_LE(candidate.size(), 127u);
        }
        port = kUntouched;
        if (parseIPv4(candidate.c_str(), values.data(), &port) == 0) {
          for (unsigned v : values) ASSERT_LE(v, 255u);
          ASSERT_LE(port, 65535);
        }
        // These results are ignored: the calls only run each parser over the long text.
        parse_port_string(candidate.c_str(), &port);
        parse_ipv6_ip(candidate.c_str(), groups.data());
        char out[128];
        translateIpv4MappedIpv6(candidate.c_str(), out);
        // The rewrite must be terminated within its 128 bytes.
        ASSERT_LT(strnlen(out, sizeof(out)), sizeof(out));
        network::getIPKind(candidate);
      }
    }
  }
}

}  // namespace
