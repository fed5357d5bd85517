// Stand-in for the restore library's option records.
#pragma once

#include <string>

namespace DedupAgent {
namespace Restore {

struct ThreadNum {
  int first = 4;
  int second = 2;
  int third = 2;
  int fourth = 2;
};

// The stand-in reads threadNum.first (the requests a restorer has in flight);
// the other numbers are kept as the library has them.
struct ExtraOpt {
  int retryCount = 30;
  ThreadNum threadNum;
  int queueSize = 1024;
  int connectTimeout = 3000;
  int readTimeout = 10000;
  bool verbose = false;
};

// first: the backup's encryption password; second: empty.
struct DecryptParams {
  std::string first;
  std::string second;
};

}  // namespace Restore
}  // namespace DedupAgent
