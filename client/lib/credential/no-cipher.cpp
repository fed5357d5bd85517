/*
 * Identity cipher: both directions copy the input unchanged and return 0.
 */
#include "credential/no-cipher.h"

int NoCipher::encrypt(const std::string& in, std::string& out) {
  out = in;
  return 0;
}

int NoCipher::decrypt(const std::string& in, std::string& out) {
  out = in;
  return 0;
}
