// Base64 encoders and decoders.
#include <algorithm>
#include <cstring>

#include "crypto/crypto.h"

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

// Standard Base64 alphabet. The 65th byte is the literal's terminating zero.
const char base64_chars[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Indexed by the character as unsigned, so bytes above 127 stay in range. A negative entry is what
// isbase64 rejects.
const signed char b64[256] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 62, -1, -1, -1, 63,
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, -1, -1, -1, -1, -1, -1,
    -1,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14,
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, -1, -1, -1, -1, -1,
    -1, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

namespace {
// Writes the four characters of one group of 1 to 3 bytes, "=" padded.
void encodeGroup(const unsigned char* in, size_t count, char* out) {
  const unsigned b0 = in[0];
  // Missing bytes count as zero. The single byte 0x4d gives 0x4d >> 2 = 19 ('T'), then (0x4d & 3)
  // << 4 = 16 ('Q'), then "==", that is "TQ==".
  const unsigned b1 = count > 1 ? in[1] : 0;
  const unsigned b2 = count > 2 ? in[2] : 0;
  out[0] = base64_chars[b0 >> 2];
  out[1] = base64_chars[((b0 & 0x03) << 4) | (b1 >> 4)];
  out[2] = count > 1 ? base64_chars[((b1 & 0x0f) << 2) | (b2 >> 6)] : '=';
  out[3] = count > 2 ? base64_chars[b2 & 0x3f] : '=';
}

// Meaningful only after isbase64 has accepted c.
int value(char c) { return b64[to_uchar(c)]; }
}  // namespace

bool isbase64(char c) { return b64[to_uchar(c)] >= 0; }

unsigned char to_uchar(char c) { return static_cast<unsigned char>(c); }

char CBase64Table(int v) { return base64_chars[v & 63]; }

std::string EncodeBase64(const unsigned char* data, unsigned int length) {
  std::string out;
  if (data == nullptr || length == 0) return out;
  // Four characters per started group of three: 4 bytes make 2 groups, so 8 characters.
  out.resize((static_cast<size_t>(length) + 2) / 3 * 4);
  size_t pos = 0;
  for (size_t i = 0; i < length; i += 3, pos += 4)
    encodeGroup(data + i, std::min<size_t>(3, length - i), &out[pos]);
  return out;
}

std::string DecodeBase64(const std::string& text) {
  size_t usable = 0;
  while (usable < text.size() && isbase64(text[usable])) ++usable;
  std::string out;
  out.reserve(usable / 4 * 3 + 2);
  size_t i = 0;
  // Each full group of four characters gives three bytes.
  for (; i + 4 <= usable; i += 4) {
    const int a = value(text[i]), b = value(text[i + 1]), c = value(text[i + 2]), d = value(text[i + 3]);
    out.push_back(static_cast<char>((a << 2) | (b >> 4)));
    out.push_back(static_cast<char>(((b & 0x0f) << 4) | (c >> 2)));
    out.push_back(static_cast<char>(((c & 0x03) << 6) | d));
  }
  const size_t rest = usable - i;
  // A lone trailing character is dropped. Two characters give one byte: "TQ" has a=19 and b=16, so
  // (19 << 2) | (16 >> 4) = 77, 'M'. Three characters give two bytes.
  if (rest >= 2) {
    const int a = value(text[i]), b = value(text[i + 1]);
    out.push_back(static_cast<char>((a << 2) | (b >> 4)));
    if (rest == 3) {
      const int c = value(text[i + 2]);
      out.push_back(static_cast<char>(((b & 0x0f) << 4) | (c >> 2)));
    }
  }
  return out;
}

bool SzBase64EncFull(const unsigned char* data, int length, char* out, unsigned long long outSize, bool stopAtZero) {
  if (data == nullptr || out == nullptr) return false;
  // Clears the whole buffer first, so the text is zero-terminated wherever the loop stops.
  std::memset(out, 0, outSize);
  unsigned long long pos = 0;
  for (int i = 0; i < length; i += 3, pos += 4) {
    // Room for the group and the terminating zero: the text is never left open.
    if (outSize < 5 || pos > outSize - 5) break;
    // Only the first byte of each group is tested, so a zero inside a group is still encoded.
    if (stopAtZero && data[i] == 0) break;
    encodeGroup(data + i, static_cast<size_t>(std::min(3, length - i)), out + pos);
  }
  // True whenever both pointers are present, whether or not all the input fit.
  return true;
}

char* SzBase64EncBuf(const unsigned char* data, int length, bool stopAtZero) {
  if (data == nullptr) return nullptr;
  // A length of zero or less gives no groups, and the 8192-byte minimum still applies.
  const unsigned long long groups = length > 0 ? (static_cast<unsigned long long>(length) + 2) / 3 : 0;
  // Sized to the input, so nothing is cut; callers have long relied on 8192 bytes at least.
  const unsigned long long size = std::max<unsigned long long>(8192, groups * 4 + 4);
  // The caller owns the buffer and frees it with delete[].
  char* out = new char[size];
  if (!SzBase64EncFull(data, length, out, size, stopAtZero)) {
    delete[] out;
    return nullptr;
  }
  return out;
}

char* SzBase64EncBuffer(const unsigned char* data, int length) { return SzBase64EncBuf(data, length, false); }

// Stops at the first group whose leading byte is zero.
char* SzBase64EncOneLine(const unsigned char* data, int length) { return SzBase64EncBuf(data, length, true); }

// Decodes groups of four characters into out, at most *outLength bytes, and stores the count
// written back through outLength. Padding is accepted only in a final group of exactly four
// characters. Returns true only when the whole input was consumed. A rejected character, a full
// output or a tail shorter than four characters ends the loop early, and the result is then false.
bool EncBase64Dec(const char* in, unsigned long inLength, char* out, unsigned long* outLength) {
  if (in == nullptr || out == nullptr || outLength == nullptr) return false;
  unsigned long room = *outLength;
  unsigned long written = 0;
  while (inLength >= 2) {
    if (!isbase64(in[0]) || !isbase64(in[1])) break;
    const int a = value(in[0]), b = value(in[1]);
    if (room == 0) break;
    out[written++] = static_cast<char>((a << 2) | (b >> 4));
    --room;
    if (inLength == 2) break;
    // Two characters followed by two padding characters end the input with one byte.
    if (in[2] == '=') {
      if (inLength != 4 || in[3] != '=') break;
      in += 4;
      inLength -= 4;
      continue;
    }
    if (!isbase64(in[2])) break;
    const int c = value(in[2]);
    if (room == 0) break;
    out[written++] = static_cast<char>(((b & 0x0f) << 4) | (c >> 2));
    --room;
    if (inLength == 3) break;
    // A single padding character is accepted only as the fourth character of the final group.
    if (in[3] == '=') {
      if (inLength != 4) break;
      in += 4;
      inLength -= 4;
      continue;
    }
    if (!isbase64(in[3])) break;
    const int d = value(in[3]);
    if (room == 0) break;
    out[written++] = static_cast<char>(((c & 0x03) << 6) | d);
    --room;
    in += 4;
    inLength -= 4;
  }
  *outLength = written;
  return inLength == 0;
}

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
