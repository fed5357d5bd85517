// Whole-file reads for tests that check what a program wrote: plain files and
// gzip files (the kernel request log generations).
#pragma once

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>

// The bytes of `path`; empty when it cannot be read.
inline std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The decompressed bytes of the gzip file `path`; "<unreadable>" when it is
// missing or not a whole gzip stream. Users link ZLIB::ZLIB.
inline std::string gunzipFileBytes(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return "<unreadable>";
  std::string bytes;
  char buffer[4096];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  gzclose(file);
  return n < 0 ? "<unreadable>" : bytes;
}
