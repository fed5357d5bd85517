#include <gtest/gtest.h>

#include <crypto++/twofish.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "crypto/cipher-settings.h"
#include "crypto/crypto.h"
#include "quorvex/config.h"
#include "tests/support/file-bytes.h"

namespace {

namespace C = ZadedOdidiz::Utility::Crypto;

std::string unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string b64(const std::string& s) {
  return C::EncodeBase64(reinterpret_cast<const unsigned char*>(s.data()), static_cast<unsigned>(s.size()));
}

// Every test starts and ends with the built-in cipher settings (an empty text is
// not a valid setting, so it stands for the built-in value).
class CipherTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    for (const char* name : {C::CipherSettings::kCredentialKey, C::CipherSettings::kCredentialIv,
                             C::CipherSettings::kProxyPasswordKey, C::CipherSettings::kProxyPasswordIv})
      Config::getInstance()->set(name, "");
  }
  static void setting(const char* name, const std::string& hex) { Config::getInstance()->set(name, hex); }
};

// ---- Blowfish, 64-bit CFB ------------------------------------------------------
// Expected texts come from `openssl enc -bf-cfb` (legacy provider). OpenSSL pads a
// short -K with zeros, so the 4-byte key is given repeated to 16 bytes, which
// gives Blowfish the same key schedule (the schedule cycles through the key).

struct BlowfishCase {
  std::string plain;
  std::string builtIn;  // key c73a915e, IV 4be2079d16a8f352
  std::string custom;   // key 01234567, IV 0001020304050607
};
const BlowfishCase kBlowfish[] = {
    {"hello", "4ieUZm4=", "vXvIQIo="},
    {"The management-console password: Pa55w0rd!", "3iqdKmyII6T8ZZ37zSKSORO2XJEzTm7PW/OESEHRK1CkXPg+9PGJFJ1S",
     "gXbBDIikmRTtiR1Yfus4GuviFnD2PGjvluZ8oWvhqlEY75yHDWGPUao5"},
};

TEST_F(CipherTest, BlowfishMatchesOpensslUnderBuiltInSettings) {
  for (const auto& c : kBlowfish) {
    std::string enc, dec;
    C::SyncPassEnc(c.plain, enc);
    EXPECT_EQ(enc, c.builtIn);
    C::SyncPassDec(c.builtIn, dec);
    EXPECT_EQ(dec, c.plain);
  }
}

TEST_F(CipherTest, BlowfishKeyAndIvAreSettings) {
  setting(C::CipherSettings::kCredentialKey, "01234567");
  setting(C::CipherSettings::kCredentialIv, "0001020304050607");
  for (const auto& c : kBlowfish) {
    std::string enc, dec;
    C::SyncPassEnc(c.plain, enc);
    EXPECT_EQ(enc, c.custom);
    C::SyncPassDec(c.custom, dec);
    EXPECT_EQ(dec, c.plain);
  }
}

TEST_F(CipherTest, MalformedSettingsStandAtBuiltInValues) {
  setting(C::CipherSettings::kCredentialKey, "0123456789");        // five bytes, not four
  setting(C::CipherSettings::kCredentialIv, "zz01020304050607");  // not hex
  std::string enc;
  C::SyncPassEnc("hello", enc);
  EXPECT_EQ(enc, "4ieUZm4=");
  const auto current = C::CipherSettings::current();
  const auto builtIn = C::CipherSettings::builtIn();
  EXPECT_EQ(current.credentialKey, builtIn.credentialKey);
  EXPECT_EQ(current.credentialIv, builtIn.credentialIv);
  EXPECT_EQ(builtIn.credentialKey.size(), 4u);
  EXPECT_EQ(builtIn.credentialIv.size(), 8u);
  EXPECT_EQ(builtIn.proxyPasswordKey.size(), 16u);
  EXPECT_EQ(builtIn.proxyPasswordIv.size(), 16u);
}

TEST_F(CipherTest, BlowfishEdgeCases) {
  std::string out = "stale";
  C::SyncPassEnc("", out);
  EXPECT_EQ(out, "");
  out = "stale";
  C::SyncPassDec("", out);
  EXPECT_EQ(out, "");
  for (const std::string bad : {"4ieU\nZm4=", "4ieUZm4", "4ieUZm4=\n", "not base64!"}) {
    out = "stale";
    C::SyncPassDec(bad, out);
    EXPECT_EQ(out, "") << bad;
  }
  // A credential is text: a zero byte ends it.
  std::string enc;
  C::SyncPassEnc(std::string("ab\0cd", 5), enc);
  EXPECT_EQ(C::DecodeBase64(enc).size(), 5u);
  C::SyncPassDec(enc, out);
  EXPECT_EQ(out, "ab");
}

// A private key in PEM runs past the old 6141-byte limit of the encoder.
TEST_F(CipherTest, BlowfishRoundTripsLongSecrets) {
  std::string secret;
  while (secret.size() < 9000) secret += "MIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n";
  std::string enc, dec;
  C::SyncPassEnc(secret, enc);
  EXPECT_EQ(enc.size(), (secret.size() + 2) / 3 * 4);
  C::SyncPassDec(enc, dec);
  EXPECT_EQ(dec, secret);
}

// ---- Twofish, CFB ------------------------------------------------------------------

// The published Twofish-128 known answers (the designers' ECB table, I=1 and I=3)
// validate the library's key schedule before the CFB vectors lean on it.
TEST_F(CipherTest, TwofishLibraryKnownAnswers) {
  struct Case {
    std::string key, plain, cipher;
  } cases[] = {
      {"00000000000000000000000000000000", "00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
      {"9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419", "019F9809DE1711858FAAC3A3BA20FBC3"},
  };
  for (const auto& c : cases) {
    const std::string key = unhex(c.key), plain = unhex(c.plain);
    CryptoPP::Twofish::Encryption tf(reinterpret_cast<const CryptoPP::byte*>(key.data()), key.size());
    std::string out(16, '\0');
    tf.ProcessBlock(reinterpret_cast<const CryptoPP::byte*>(plain.data()), reinterpret_cast<CryptoPP::byte*>(&out[0]));
    EXPECT_EQ(out, unhex(c.cipher));
  }
}

// With a zero key and IV, CFB over zero bytes chains the same known answers:
// C1 = E(0) and C2 = E(C1).
TEST_F(CipherTest, TwofishCfbChainsKnownAnswers) {
  setting(C::CipherSettings::kProxyPasswordKey, std::string(32, '0'));
  setting(C::CipherSettings::kProxyPasswordIv, std::string(32, '0'));
  const std::string expected = unhex("9F589F5CF6122C32B6BFEC2F2AE8C35AD491DB16E7B1C39E86CB086B789F5419");
  EXPECT_EQ(C::Base64TwoFishEncode(std::string(32, '\0')), b64(expected));
  EXPECT_EQ(C::Base64TwoFishDecode(b64(expected)), std::string(32, '\0'));
}

// Expected texts computed with nettle's twofish128 and cfb_encrypt.
TEST_F(CipherTest, TwofishMatchesIndependentImplementation) {
  const std::string longText = "a proxy password that spans three blocks!";
  EXPECT_EQ(C::Base64TwoFishEncode("proxy-P@ss"), "g0imvbz9MUOt7Q==");
  EXPECT_EQ(C::Base64TwoFishEncode(longText), "khq5t6qoGCOu/yz2OX+vEPC4J1fUQykX5d8E0l0n/RR61jZq1xVpX+Y=");
  EXPECT_EQ(C::Base64TwoFishDecode("g0imvbz9MUOt7Q=="), "proxy-P@ss");
  setting(C::CipherSettings::kProxyPasswordKey, "000102030405060708090a0b0c0d0e0f");
  setting(C::CipherSettings::kProxyPasswordIv, "F0E0D0C0B0A090807060504030201000");
  EXPECT_EQ(C::Base64TwoFishEncode(longText), "NhtTragI85SFZ5JTqMTZ5MQBc7lXw31tmZ2rZgwisIUvrlQ7AB2Wzjo=");
  EXPECT_EQ(C::Base64TwoFishDecode("NhtTragI85SFZ5JTqMTZ5MQBc7lXw31tmZ2rZgwisIUvrlQ7AB2Wzjo="), longText);
}

TEST_F(CipherTest, TwofishKeepsEveryByte) {
  const std::string secret("pa\0ss\xff", 6);
  EXPECT_EQ(C::Base64TwoFishDecode(C::Base64TwoFishEncode(secret)), secret);
  EXPECT_EQ(C::Base64TwoFishEncode(""), "");
  EXPECT_EQ(C::Base64TwoFishDecode(""), "");
}

// ---- AES-128-GCM -------------------------------------------------------------------

// Test case 3 of the original GCM paper (AES-128, no additional data).
TEST_F(CipherTest, AesGcmDecryptsPublishedVector) {
  const std::string key = unhex("feffe9928665731c6d6a8f9467308308");
  const std::string iv = unhex("cafebabefacedbaddecaf888");
  const std::string plain = unhex(
      "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba"
      "637b391aafd255");
  const std::string cipher = unhex(
      "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa051ba30b396a0aac973d"
      "58e091473f5985");
  const std::string tag = unhex("4d5c2af327cd64a62cf35abd2ba6fab4");
  std::string out;
  ASSERT_TRUE(C::DecryptAesGcm128(key, iv, cipher, tag, out));
  EXPECT_EQ(out, plain);
  // Only the first 16 bytes of the key text count.
  ASSERT_TRUE(C::DecryptAesGcm128(key + "ignored", iv, cipher, tag, out));
  EXPECT_EQ(out, plain);
}

struct Sealed {
  std::string iv, cipher, tag;
};
Sealed split(const std::string& out) {
  return {out.substr(0, 12), out.substr(12, out.size() - 28), out.substr(out.size() - 16)};
}

TEST_F(CipherTest, AesGcmRoundTripsAnySize) {
  const std::string key = "0123456789abcdef";
  for (size_t size : {0u, 1u, 16u, 1024u, 1025u, 70000u}) {
    std::string plain(size, '\0');
    for (size_t i = 0; i < size; ++i) plain[i] = static_cast<char>(i * 7);
    std::string out;
    ASSERT_TRUE(C::EncryptAesGcm128(key, plain, out)) << size;
    ASSERT_EQ(out.size(), 12 + size + 16);
    const Sealed s = split(out);
    std::string back;
    ASSERT_TRUE(C::DecryptAesGcm128(key, s.iv, s.cipher, s.tag, back)) << size;
    EXPECT_EQ(back, plain);
  }
}

// A fixed nonce under one key reveals the XOR of two plain texts and lets the
// authentication key be recovered; every call must draw a new one.
TEST_F(CipherTest, AesGcmNeverRepeatsANonce) {
  std::set<std::string> ivs;
  for (int i = 0; i < 64; ++i) {
    std::string out;
    ASSERT_TRUE(C::EncryptAesGcm128("0123456789abcdef", "same text", out));
    ivs.insert(out.substr(0, 12));
  }
  EXPECT_EQ(ivs.size(), 64u);
}

TEST_F(CipherTest, AesGcmDetectsTamperingAndShortTags) {
  const std::string key = "0123456789abcdef";
  std::string out;
  ASSERT_TRUE(C::EncryptAesGcm128(key, "the backup encryption password", out));
  const Sealed s = split(out);
  auto flip = [](std::string v, size_t at) {
    v[at] = static_cast<char>(v[at] ^ 0x01);
    return v;
  };
  std::string back = "stale";
  EXPECT_FALSE(C::DecryptAesGcm128(key, s.iv, flip(s.cipher, 3), s.tag, back));
  EXPECT_EQ(back, "");
  EXPECT_FALSE(C::DecryptAesGcm128(key, flip(s.iv, 0), s.cipher, s.tag, back));
  EXPECT_FALSE(C::DecryptAesGcm128(key, s.iv, s.cipher, flip(s.tag, 15), back));
  EXPECT_FALSE(C::DecryptAesGcm128("0123456789abcdeF", s.iv, s.cipher, s.tag, back));
  // A truncated tag would be accepted by a check over only the bytes given.
  EXPECT_FALSE(C::DecryptAesGcm128(key, s.iv, s.cipher, s.tag.substr(0, 12), back));
  EXPECT_FALSE(C::DecryptAesGcm128(key, s.iv, s.cipher, "", back));
  EXPECT_FALSE(C::DecryptAesGcm128(key, "", s.cipher, s.tag, back));
  EXPECT_TRUE(C::DecryptAesGcm128(key, s.iv, s.cipher, s.tag, back));
  EXPECT_EQ(back, "the backup encryption password");
}

TEST_F(CipherTest, AesGcmRefusesShortKeys) {
  std::string out = "stale";
  EXPECT_FALSE(C::EncryptAesGcm128("short", "text", out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(C::DecryptAesGcm128("short", std::string(12, 'i'), "x", std::string(16, 't'), out));
}

// ---- Certificates --------------------------------------------------------------------

// data/pubkey.pem was written by `openssl x509 -pubkey -noout` from data/cert.pem.
TEST(CertToPubKey, ExtractsThePublicKey) {
  const std::string dir = std::string(CORVESSA_SOURCE_DIR) + "/tests/client/lib/crypto/data/";
  const std::string cert = readFileBytes(dir + "cert.pem");
  ASSERT_FALSE(cert.empty());
  EXPECT_EQ(C::CertToPubKey(cert), readFileBytes(dir + "pubkey.pem"));
  EXPECT_EQ(C::CertToPubKey(""), "");
  EXPECT_EQ(C::CertToPubKey("not a certificate"), "");
  EXPECT_EQ(C::CertToPubKey(readFileBytes(dir + "pubkey.pem")), "");
  EXPECT_EQ(C::CertToPubKey(cert.substr(0, cert.size() / 2)), "");
}

}  // namespace
