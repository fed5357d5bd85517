/*
 * Reads and writes whole files as JSON documents. Every failure is raised as the root Exception,
 * with a message naming the path and the cause.
 */
#include "quorvex/fmt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "quorvex/exception.h"

namespace quorvex {
namespace fmt {

Json::Value jsonLoad(const Path& path) {
  std::ifstream in(path.str(), std::ios::binary);
  if (!in) throw exception::Exception("cannot open %s: %s", path.c_str(), strerror(errno));
  std::stringstream buffer;
  buffer << in.rdbuf();
  // Only a hard read error counts here; content problems are left to the parser.
  if (in.bad()) throw exception::Exception("cannot read %s", path.c_str());
  Json::CharReaderBuilder builder;
  Json::Value value;
  std::string errors;
  std::istringstream text(buffer.str());
  if (!Json::parseFromStream(builder, text, &value, &errors))
    throw exception::Exception("%s is not JSON: %s", path.c_str(), errors.c_str());
  return value;
}

void jsonDump(const Path& path, const Json::Value& value) {
  std::string text = value.toStyledString();
  // O_TRUNC empties the file before writing, so a failure midway leaves it empty or partial. The
  // 0600 mode applies only when the file is created.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw exception::Exception("cannot open %s: %s", path.c_str(), strerror(errno));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A write interrupted by a signal is retried from the same offset.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno is saved first because close may overwrite it.
      int err = errno;
      ::close(fd);
      throw exception::Exception("cannot write %s: %s", path.c_str(), strerror(err));
    }
    done += static_cast<size_t>(n);
  }
  // A close failure is reported too, since a deferred write error can surface only here.
  if (::close(fd) != 0) throw exception::Exception("cannot close %s: %s", path.c_str(), strerror(errno));
}

}  // namespace fmt
}  // namespace quorvex
