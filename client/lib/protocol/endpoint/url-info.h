// The three server URLs every request starts from.
#pragma once

#include <string>

namespace Nimbra {

// Which endpoint takes which URL is fixed by the endpoint table. A plain value.
struct UrlInfo {
  std::string baseUrl;           // backup server or management console
  std::string identityUrl;       // identity service (endpoints 26, 37, 38)
  std::string encryptionKeyUrl;  // key service (endpoint 31)
};

}  // namespace Nimbra
