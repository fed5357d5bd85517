#include "protocol/http/secret-names.h"

#include <strings.h>

namespace Nimbra {

namespace {
// "user" names the console account whose password travels beside it in "pwd":
// half a credential is still kept out of the logs.
const char* const kSecretHeaders[] = {"pwd",           "user",          "Cookie", "Authorization", "x-nimbra-authorization",
                                      "X-Nimbra-Token", "XAgentToken"};
}  // namespace

bool isSecretHeader(const std::string& name) {
  for (const char* secret : kSecretHeaders)
    if (strcasecmp(name.c_str(), secret) == 0) return true;
  return false;
}

bool isSecretCookie(const std::string& name) { return name == "id"; }

std::string maskText(const std::string& value) { return std::string(value.size(), '*'); }

}  // namespace Nimbra
