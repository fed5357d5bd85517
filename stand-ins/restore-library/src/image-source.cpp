#include "image-source.h"

#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

std::unique_ptr<ImageSource> makeFolderSource(const std::string& root);

std::unique_ptr<ImageSource> makeImageSource(const quorvex::AuthInfo& credentials) {
  const std::string& address = credentials.getServerAddress();
  const std::string file = "file://";
  if (address.compare(0, file.size(), file) == 0) return makeFolderSource(address.substr(file.size()));
  throw quorvex::exception::NetworkError("backup server address '%s' cannot be reached", address.c_str());
}

}  // namespace Restore
}  // namespace DedupAgent
