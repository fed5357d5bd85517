/*
 * Forwards encrypt and decrypt to the Crypto password calls, which report no failure, so both
 * always return 0.
 */
#include "credential/base64-blowfish-cipher.h"

#include "crypto/crypto.h"

int Base64BlowfishCipher::encrypt(const std::string& in, std::string& out) {
  ZadedOdidiz::Utility::Crypto::SyncPassEnc(in, out);
  return 0;
}

int Base64BlowfishCipher::decrypt(const std::string& in, std::string& out) {
  ZadedOdidiz::Utility::Crypto::SyncPassDec(in, out);
  return 0;
}
