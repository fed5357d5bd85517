#include "image-source.h"

#include <algorithm>

#include "quorvex/exception.h"

namespace DedupAgent {
namespace Restore {

std::vector<Extent> ImageFile::extents(uint64_t offset, size_t count) {
  std::vector<Extent> found;
  // std::max makes a count of 0 still return one extent. Each next position is the end of the last
  // extent found.
  for (uint64_t pos = offset; pos < size() && found.size() < std::max<size_t>(count, 1);) {
    found.push_back(extentAt(pos));
    pos = found.back().offset + found.back().length;
  }
  return found;
}

void ImageFile::readRuns(char* buffer, const std::vector<Extent>& runs, Cancellation* cancellation) {
  for (const Extent& run : runs) {
    // Cancellation is checked only between runs, so a run already being read finishes first.
    if (cancellation && cancellation->cancelled()) throw quorvex::exception::Cancel("transfer aborted");
    read(buffer, run.offset, run.length);
    buffer += run.length;
  }
}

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
