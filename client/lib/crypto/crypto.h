// Base64, digests, CRC-32 and the string ciphers of stored secrets.
//
// Every function works on its arguments only and reads nothing but constant
// tables and the cipher settings (crypto/cipher-settings.h), so all of them may
// be called from any thread at the same time. None of them logs or throws:
// failures show in the result (empty text, false or null).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <utility>

namespace ZadedOdidiz {
namespace Utility {
namespace Crypto {

// The RFC 4648 alphabet, zero-terminated.
extern const char base64_chars[65];
// Value 0..63 of each alphabet character, -1 for every other byte value.
extern const signed char b64[256];
// The reflected CRC-32 table of polynomial 0xEDB88320 (as zlib's).
extern const uint32_t crc32_tab[256];

// ---- Base64 -----------------------------------------------------------------

// Standard Base64 with "=" padding on one line; zero bytes are ordinary bytes.
// A null `data` gives the empty text.
std::string EncodeBase64(const unsigned char* data, unsigned int length);

// Lenient decoding: reads alphabet characters from the start up to the first
// other character ("=", a line break, ...) and ignores the rest. A final
// partial group of 2 or 3 characters gives 1 or 2 bytes; of 1 character nothing.
std::string DecodeBase64(const std::string& text);

// Encodes into `out`, first zero-filling all `outSize` bytes. Encoding stops
// (with true) at the end of the input, when the next four characters and a
// terminating zero would not fit in `outSize`, or, with `stopAtZero`, at the first
// group that begins with a zero byte. So the text in `out` is always terminated.
// False only when `data` or `out` is null.
bool SzBase64EncFull(const unsigned char* data, int length, char* out, unsigned long long outSize, bool stopAtZero);

// A new zero-terminated array holding the whole encoding (at least 8192 bytes,
// more when the input needs it); the caller frees it with delete[]. Null when
// `data` is null.
char* SzBase64EncBuf(const unsigned char* data, int length, bool stopAtZero);
// SzBase64EncBuf(data, length, false).
char* SzBase64EncBuffer(const unsigned char* data, int length);
// SzBase64EncBuf(data, length, true): the input is text, cut at a zero-led group.
char* SzBase64EncOneLine(const unsigned char* data, int length);

// Strict decoding of padded Base64 (length a multiple of four, "=" only at the
// end of the last group). `*outLength` is the capacity of `out` on entry and the
// number of bytes written on return. True when the whole input was decoded; on
// false the bytes decoded so far stay in `out`. False with nothing changed when a
// pointer is null.
bool EncBase64Dec(const char* in, unsigned long inLength, char* out, unsigned long* outLength);

// `c` is one of the 64 alphabet characters.
bool isbase64(char c);
// The byte as an unsigned value.
unsigned char to_uchar(char c);
// The alphabet character of `value & 63`.
char CBase64Table(int value);

// ---- Digests ----------------------------------------------------------------

// MD5 of `length` bytes: 32 lower-case hex digits when `hex`, else the 16 raw bytes.
std::string HashMD5(const char* data, unsigned long length, bool hex);
// Hex MD5 of every byte of `text`.
std::string HashMD5(const std::string& text);
// Hex MD5 of the whole file; the empty text when it cannot be opened or a read fails.
std::string HashFileMD5(const std::string& path);
// Hex MD5 of the (offset, length) ranges of the file in list order; an empty list
// gives the MD5 of no bytes. The empty text when the file cannot be opened, a
// seek fails, a read fails or a range runs past the end of the file.
std::string HashFileMD5WithIntervals(const std::string& path, const std::list<std::pair<uint64_t, uint64_t>>& intervals);
// 64 lower-case hex digits of the SHA-256 of `text`.
std::string SHA256(const std::string& text);
// CRC-32/ISO-HDLC (zlib, gzip) of `length` bytes.
uint32_t CRC32(unsigned char* data, unsigned long length);

// ---- String ciphers of stored secrets ----------------------------------------

// Blowfish, 64-bit CFB, under the credential key and initial vector settings;
// `out` receives the Base64 of the ciphertext (as many bytes as `in`). The empty
// text gives the empty text.
void SyncPassEnc(const std::string& in, std::string& out);
// Reverses SyncPassEnc. `out` ends at the first zero byte of the deciphered data;
// it is the empty text when `in` is not strict padded Base64. A wrong key cannot
// be told from a right one.
void SyncPassDec(const std::string& in, std::string& out);

// Twofish, CFB with 16-byte feedback, under the proxy-password key and initial
// vector settings; Base64 of the ciphertext (as many bytes as `text`).
std::string Base64TwoFishEncode(const std::string& text);
// Lenient Base64 decoding, then Twofish CFB; every deciphered byte is kept.
std::string Base64TwoFishDecode(const std::string& text);

// ---- AES-128-GCM -------------------------------------------------------------

// Enciphers `plain` under the first 16 bytes of `key` with a fresh random 12-byte
// initial vector and no additional data. `out` = initial vector (12 bytes) +
// ciphertext (as long as `plain`) + tag (16 bytes). False (and `out` empty) when
// `key` is shorter than 16 bytes or the cipher fails.
bool EncryptAesGcm128(const std::string& key, const std::string& plain, std::string& out);
// Deciphers `cipher` under the first 16 bytes of `key` and `iv` (any non-zero
// length) and checks the 16-byte `tag`. True only when the tag matches; `out`
// holds the plain text then and is emptied otherwise. A tag of any other length
// than 16 bytes, or a key shorter than 16 bytes, is refused.
bool DecryptAesGcm128(const std::string& key, const std::string& iv, const std::string& cipher, const std::string& tag,
                      std::string& out);

// ---- Certificates -------------------------------------------------------------

// The public key of a PEM certificate as a PEM public key (SubjectPublicKeyInfo);
// the empty text when the input is empty or not a PEM certificate with a key.
std::string CertToPubKey(const std::string& certPem);

}  // namespace Crypto
}  // namespace Utility
}  // namespace ZadedOdidiz
