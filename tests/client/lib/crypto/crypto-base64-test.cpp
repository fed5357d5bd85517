/*
 * Checks the Crypto base64 routines against RFC 4648 vectors and edge cases. EncodeBase64 returns
 * a std::string, SzBase64EncBuffer and SzBase64EncOneLine return heap text, and SzBase64EncFull
 * writes into a caller buffer. Decoding is tested with the lenient DecodeBase64 and with the
 * strict EncBase64Dec, whose length argument is both capacity and result. Null arguments, capacity
 * limits, zero bytes, large inputs and the character-table helpers are covered too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "crypto/crypto.h"

namespace {

namespace C = ZadedOdidiz::Utility::Crypto;

const unsigned char* bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Frees the returned text with delete[]. A null result becomes "<null>", so it shows as a mismatch
// instead of a crash.
std::string take(char* text) {
  std::unique_ptr<char[]> owned(text);
  return owned ? std::string(owned.get()) : std::string("<null>");
}

// Strict decoding with room for everything; the bool verdict and the bytes.
std::pair<bool, std::string> strictDecode(const std::string& in, unsigned long capacity = 64) {
  std::string out(capacity, '\0');
  // On entry, length holds the room available. On return it holds the bytes written, and out is
  // trimmed to exactly those bytes.
  unsigned long length = capacity;
  const bool ok = C::EncBase64Dec(in.data(), in.size(), &out[0], &length);
  out.resize(length);
  return {ok, out};
}

struct Rfc4648Case {
  std::string plain;
  std::string encoded;
};
// The vectors cover zero, one and two padding characters.
const Rfc4648Case kRfc4648[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},    {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};

TEST(Base64, AllEncodersGiveRfc4648Vectors) {
  for (const auto& c : kRfc4648) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(C::EncodeBase64(bytes(c.plain), c.plain.size()), c.encoded);
    EXPECT_EQ(take(C::SzBase64EncBuffer(bytes(c.plain), static_cast<int>(c.plain.size()))), c.encoded);
    EXPECT_EQ(take(C::SzBase64EncOneLine(bytes(c.plain), static_cast<int>(c.plain.size()))), c.encoded);
  }
}

TEST(Base64, BothDecodersReadRfc4648Vectors) {
  for (const auto& c : kRfc4648) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(C::DecodeBase64(c.encoded), c.plain);
    EXPECT_EQ(strictDecode(c.encoded), std::make_pair(true, c.plain));
  }
}

TEST(Base64, NullInputs) {
  EXPECT_EQ(C::EncodeBase64(nullptr, 3), "");
  EXPECT_EQ(C::SzBase64EncBuffer(nullptr, 3), nullptr);
  char out[8];
  EXPECT_FALSE(C::SzBase64EncFull(nullptr, 3, out, sizeof out, false));
  EXPECT_FALSE(C::SzBase64EncFull(bytes("abc"), 3, nullptr, 8, false));
  unsigned long length = 5;
  EXPECT_FALSE(C::EncBase64Dec(nullptr, 4, out, &length));
  EXPECT_FALSE(C::EncBase64Dec("Zm9v", 4, nullptr, &length));
  EXPECT_FALSE(C::EncBase64Dec("Zm9v", 4, out, nullptr));
  // Argument rejection leaves length untouched.
  EXPECT_EQ(length, 5u);
}

TEST(Base64, LenientDecoderStopsAtFirstForeignCharacter) {
  // Decoding stops at the first character outside the alphabet. "Zm9" gives 18 bits, or two bytes.
  // In "Zm9vY" the lone "Y" supplies only 6 bits, so no byte comes from it, and after "=" nothing
  // more is read.
  EXPECT_EQ(C::DecodeBase64("Zm9v\nYmFy"), "foo");
  EXPECT_EQ(C::DecodeBase64("Zm9"), "fo");
  EXPECT_EQ(C::DecodeBase64("Zm9vY"), "foo");  // a lone trailing character gives nothing
  EXPECT_EQ(C::DecodeBase64("Zm8=Zm9v"), "fo");
}

TEST(Base64, StrictDecoderAcceptsOnlyWholePaddedGroups) {
  struct Case {
    std::string in;
    bool ok;
    std::string bytes;
  } cases[] = {
      {"Zm8=", true, "fo"},       {"Zm8", false, "fo"},       {"Zg==", true, "f"},
      {"Zg=", false, "f"},        {"Zm9v\n", false, "foo"},   {"Zm9vYmFy\n", false, "foobar"},
      {"Zm=v", false, "f"},       {"Zm8=Zm9v", false, "fo"},  {"Z", false, ""},
      {"Zm9v!mFy", false, "foo"}, {"Zg==Zg==", false, "f"},
  };
  // The decoded prefix is reported even when the verdict is false. For example, "Zm8" yields "fo",
  // and "Zm9v!mFy" yields "foo".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(strictDecode(c.in), std::make_pair(c.ok, c.bytes));
  }
}

TEST(Base64, StrictDecoderNeverWritesPastCapacity) {
  // Six bytes into a capacity of 4 stops at "foob", with false.
  EXPECT_EQ(strictDecode("Zm9vYmFy", 4), std::make_pair(false, std::string("foob")));
  EXPECT_EQ(strictDecode("Zm9v", 0), std::make_pair(false, std::string()));
}

TEST(Base64, OneLineStopsAtZeroLedGroupBufferDoesNot) {
  const std::string data("abc\0de", 6);
  // The second group starts with a zero byte, so OneLine stops after "YWJj", while the other two
  // encoders go on through all 6 bytes.
  EXPECT_EQ(take(C::SzBase64EncOneLine(bytes(data), 6)), "YWJj");
  EXPECT_EQ(take(C::SzBase64EncBuffer(bytes(data), 6)), "YWJjAGRl");
  EXPECT_EQ(C::EncodeBase64(bytes(data), 6), "YWJjAGRl");
}

// The encoders used to write into a fixed 8192-byte array and silently dropped
// everything past 6141 input bytes.
TEST(Base64, BufferEncoderKeepsInputOfAnySize) {
  std::mt19937 random(7);
  // The fixed seed makes the data repeatable. Bytes range over 1 to 255.
  for (size_t size : {6141u, 6142u, 6144u, 20000u}) {
    std::string data(size, '\0');
    for (auto& c : data) c = static_cast<char>(random() % 255 + 1);  // no zero byte: OneLine reads all too
    const std::string expected = C::EncodeBase64(bytes(data), data.size());
    // For example, 6142 bytes round up to 2048 groups, which is 8192 characters.
    ASSERT_EQ(expected.size(), (size + 2) / 3 * 4);
    EXPECT_EQ(take(C::SzBase64EncBuffer(bytes(data), static_cast<int>(size))), expected) << size;
    EXPECT_EQ(take(C::SzBase64EncOneLine(bytes(data), static_cast<int>(size))), expected) << size;
    EXPECT_EQ(C::DecodeBase64(expected), data);
  }
}

// A group that would fill the last bytes of the buffer is left out, so the text
// is always terminated.
TEST(Base64, FullEncoderAlwaysLeavesTerminator) {
  char out[8];
  std::memset(out, 'x', sizeof out);
  // "YWJjZGVm" needs 9 bytes with its terminator, so in 8 bytes only the first group fits. The
  // 12-byte buffer holds both groups, and a negative length gives empty text while still returning
  // true.
  EXPECT_TRUE(C::SzBase64EncFull(bytes("abcdef"), 6, out, sizeof out, false));
  EXPECT_EQ(std::string(out), "YWJj");
  char roomy[12];
  EXPECT_TRUE(C::SzBase64EncFull(bytes("abcdef"), 6, roomy, sizeof roomy, false));
  EXPECT_EQ(std::string(roomy), "YWJjZGVm");
  EXPECT_TRUE(C::SzBase64EncFull(bytes("abc"), -1, roomy, sizeof roomy, false));
  EXPECT_EQ(std::string(roomy), "");
}

TEST(Base64, CharacterHelpers) {
  EXPECT_TRUE(C::isbase64('A'));
  EXPECT_TRUE(C::isbase64('+'));
  EXPECT_TRUE(C::isbase64('/'));
  EXPECT_FALSE(C::isbase64('='));
  EXPECT_FALSE(C::isbase64('-'));
  EXPECT_FALSE(C::isbase64('\xC3'));
  EXPECT_EQ(C::to_uchar('\xFF'), 255);
  EXPECT_EQ(C::CBase64Table(0), 'A');
  EXPECT_EQ(C::CBase64Table(63), '/');
  // The table index wraps modulo 64: 65 gives 'B' (index 1), and -1 gives '/' (index 63).
  EXPECT_EQ(C::CBase64Table(65), 'B');
  EXPECT_EQ(C::CBase64Table(-1), '/');
  // Each alphabet character maps back to its own index.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(C::b64[C::to_uchar(C::base64_chars[i])], i);
}

}  // namespace
