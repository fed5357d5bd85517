// Text parsers for IPv4 and IPv6 addresses with optional ports.
//
// Results are 0 for success and -1 for refusal unless a function says
// otherwise. A refusing parser leaves its outputs untouched. No parser logs or
// keeps state; all may be called from any thread. A null text is refused.
#pragma once

namespace networkutil {

// A port text: ":" directly, then a decimal number (leading white space and a
// sign allowed), then nothing but white space; the number must lie from 0 to
// 65535. Stores it in *port on success.
int parse_port_string(const char* text, int* port);

// 0-9 for '0'-'9', 10-15 for 'a'-'f' and 'A'-'F', -1 for anything else.
int hex_to_value(char c);

// Reads one hexadecimal group, up to the first ':' or the end of the text.
// Returns the number of digits read (0 for an empty group) and stores the
// group's value; returns -1 without storing at the first non-hexadecimal
// character.
int parse_ipv6_value(const char* text, unsigned* value);

// 1 when all four values are at most 255, else 0.
int is_ipv4_value(unsigned* values);

// Reads a run of up to eight groups separated by single colons into
// values[0..7], adding 1 to *count per group. Returns the characters consumed
// (a colon after a group included), or -1 for a group of more than four digits
// or a non-hexadecimal character.
int parse_ipv6_ip_partial(const char* text, unsigned* values, int* count);

// Writes the eight groups of an address into out[0..7]: the head groups, then
// 8 - head_count - tail_count zero groups, then the tail groups. Returns
// tail_count, or -1 (writing nothing) when the counts add up to more than 8.
int merge_ip(unsigned* head, unsigned head_count, unsigned* tail, unsigned tail_count, unsigned* out);

// A bare IPv6 address (no brackets, no port, no dotted part) into out[0..7].
// Accepts a single leading colon (":1:2" reads as "::1:2") and a single colon
// after the eighth group.
int parse_ipv6_ip(const char* text, unsigned* out);

// An IPv4 address "a.b.c.d" with an optional port (":n"), into out[0..3],
// most significant first; *port becomes -1 when there is none. Each number
// may carry leading white space or a sign, and must lie from 0 to 255 ("-0"
// is 0). White space may follow; a port text may be set off by white space and
// ends at the next white space. A port text longer than 64 characters is
// refused.
int parseIPv4(const char* text, unsigned* out, int* port);

// Copies `text` into `out`, which holds 128 bytes, with a trailing dotted IPv4
// part (after the last ':' before the last ']') rewritten as two hexadecimal
// groups: "::ffff:192.168.1.10" becomes "::ffff:c0a8:10a". `out` is always
// terminated; a text longer than 127 characters is cut to its first 127.
// Always returns 0.
int translateIpv4MappedIpv6(const char* text, char* out);

// An IPv6 address, plain or in brackets, with an optional port after the
// brackets ("[::1]:8443"), into out[0..7]; *port becomes -1 when there is
// none. A dotted IPv4 tail is accepted ("::ffff:10.0.0.1"); a scope suffix
// ("fe80::1%en0") is refused. Texts longer than 127 characters, and address or
// port texts longer than 64, are refused.
int parseIPv6(const char* text, unsigned* out, int* port);

// 1 when parseIPv4 accepts the text, else 0.
int isIPv4(const char* text);
// 1 when parseIPv6 accepts the text, else 0.
int isIPv6(const char* text);

}  // namespace networkutil
