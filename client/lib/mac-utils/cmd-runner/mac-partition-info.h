// One partition of a CmdRunner::partitionDisk request.
#pragma once

#include <cstdint>
#include <string>

// A plain value.
struct MacPartitionInfo {
  // The partition's volume name; passed to diskutil as one word, whatever it holds.
  std::string name;
  // The file-system personality diskutil is to use ("APFS", "JHFS+", ...).
  std::string format;
  // The partition size in bytes.
  uint64_t size = 0;
};
