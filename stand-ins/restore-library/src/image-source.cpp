#include "image-source.h"

#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

std::unique_ptr<ImageSource> makeImageSource(const quorvex::AuthInfo& credentials) {
  const std::string& address = credentials.getServerAddress();
  const std::string file = "file://";
  const std::string https = "https://";
  if (address.compare(0, file.size(), file) == 0) return makeFolderSource(address.substr(file.size()));
  if (address.compare(0, https.size(), https) == 0) return makeHttpsSource(address, credentials);
  // The service's backup-server address is a bare host (or address), as the
  // sign-in token lists it.
  if (!address.empty() && address.find("://") == std::string::npos)
    return makeHttpsSource(https + address, credentials);
  throw quorvex::exception::NetworkError("backup server address '%s' cannot be reached", address.c_str());
}

}  // namespace Restore
}  // namespace DedupAgent
