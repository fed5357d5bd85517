// Where a stream's images come from: a folder of sparse files, or the
// backup-server stand-in over HTTPS. One small interface, one class each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cancellation.h"
#include "quorvex/auth-info.h"

namespace DedupAgent {
namespace Restore {

// One extent of an image: [offset, offset + length), data or a hole.
struct Extent {
  uint64_t offset = 0;
  uint64_t length = 0;
  bool data = false;
};

// An open image. Thread-safe: several threads may read at once; failures
// throw the kit's kinds.
class ImageFile {
 public:
  virtual ~ImageFile() = default;
  virtual uint64_t size() const = 0;
  // The extent that holds `offset` (< size()), data or hole, as long as it
  // goes, starting at `offset`.
  virtual Extent extentAt(uint64_t offset) = 0;
  // Reads exactly `length` bytes at `offset`, all inside one data extent.
  virtual void read(char* buffer, uint64_t offset, uint64_t length) = 0;

  // The extents from `offset` (< size()) on, in order, each as extentAt
  // gives it: at least one and at most `count`, none past size().
  virtual std::vector<Extent> extents(uint64_t offset, size_t count);
  // Reads the data runs `runs` (ascending, inside data extents, nothing but
  // holes between two of them) into `buffer` one after the other. Once
  // `cancellation` (may be null) is cancelled it ends with
  // quorvex::exception::Cancel.
  virtual void readRuns(char* buffer, const std::vector<Extent>& runs, Cancellation* cancellation);
};

// Thread-safe; a source may keep connections to its server for later use.
class ImageSource {
 public:
  virtual ~ImageSource() = default;
  // Throws when the server cannot be reached or refuses the credentials.
  virtual void probe() = 0;
  // Opens `path` (relative to the source; ".." is refused as ImgNotFound).
  // With `checkPassword`, `password` must match the one the backup was made
  // with, if it has one (InvalidDecryptPassword otherwise).
  virtual std::unique_ptr<ImageFile> open(const std::string& path, const std::string& password,
                                          bool checkPassword = true) = 0;
};

// The source the credentials' server address names; throws NetworkError for
// an address of another kind.
std::unique_ptr<ImageSource> makeImageSource(const quorvex::AuthInfo& credentials);

// Images below a local folder, sparse files whose holes are zero ranges.
std::unique_ptr<ImageSource> makeFolderSource(const std::string& root);
// Images behind the backup-server stand-in's image routes at `address`
// ("https://host[:port]", port 8443 when none), trusting only the
// credentials' certificate (PEM) and sending their token.
std::unique_ptr<ImageSource> makeHttpsSource(const std::string& address, const quorvex::AuthInfo& credentials);

}  // namespace Restore
}  // namespace DedupAgent
