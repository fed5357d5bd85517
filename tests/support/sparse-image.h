// A backed-up image for tests of the restore data path: a sparse file of a
// large logical size whose data runs hold deterministic bytes, so a test of
// tens of GiB writes only a few hundred MiB.
//
//   SparseImage image(dir / "dev/ver/disk.img", 24ULL << 30);
//   image.addData(4096 * 3, 8 << 20);     // a run of data
//   image.read(offset, length)            // the image's bytes, holes as zeros
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class SparseImage {
 public:
  // Makes the file (and its folders) `size` bytes long, all holes.
  SparseImage(const std::string& path, uint64_t size) : path_(path), size_(size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (fd_ < 0 || ftruncate(fd_, static_cast<off_t>(size)) != 0) ADD_FAILURE() << "cannot make " << path;
  }
  ~SparseImage() {
    if (fd_ >= 0) ::close(fd_);
  }
  SparseImage(const SparseImage&) = delete;
  SparseImage& operator=(const SparseImage&) = delete;

  // Writes a run of data bytes (never zero, so a zero byte read back where
  // data should be is a fault) at [offset, offset + length). Images made
  // with different seeds hold different bytes at the same offsets.
  void addData(uint64_t offset, uint64_t length, uint64_t seed = 0) {
    const std::vector<char>& pattern = patternTable();
    std::vector<char> bytes(std::min<uint64_t>(length, 8 << 20));
    for (uint64_t done = 0; done < length;) {
      const uint64_t n = std::min<uint64_t>(bytes.size(), length - done);
      // The pattern repeats every kPeriod bytes: copy it in runs, not byte by byte.
      for (uint64_t i = 0; i < n;) {
        const uint64_t at = (offset + done + i + seed) % kPeriod;
        const uint64_t run = std::min<uint64_t>(n - i, kPeriod - at);
        std::memcpy(bytes.data() + i, pattern.data() + at, run);
        i += run;
      }
      if (pwrite(fd_, bytes.data(), n, static_cast<off_t>(offset + done)) != static_cast<ssize_t>(n)) {
        ADD_FAILURE() << "cannot write the image";
        return;
      }
      done += n;
    }
    runs_.emplace_back(offset, length);
  }

  // The image's bytes of the range (zeros past its end).
  std::vector<char> read(uint64_t offset, uint64_t length) const {
    std::vector<char> bytes(length, 0);
    if (offset < size_) {
      const uint64_t n = std::min(length, size_ - offset);
      if (pread(fd_, bytes.data(), n, static_cast<off_t>(offset)) != static_cast<ssize_t>(n))
        ADD_FAILURE() << "cannot read the image";
    }
    return bytes;
  }

  // The data byte written at `offset` by addData with seed 0. The period is
  // prime, so a piece written at a block-shifted place reads back different.
  static char byteAt(uint64_t offset) { return patternTable()[offset % kPeriod]; }

  const std::string& path() const { return path_; }
  uint64_t size() const { return size_; }
  const std::vector<std::pair<uint64_t, uint64_t>>& runs() const { return runs_; }

 private:
  static constexpr uint64_t kPeriod = 65521;

  static const std::vector<char>& patternTable() {
    static const std::vector<char> table = [] {
      std::vector<char> t(kPeriod);
      for (uint64_t i = 0; i < kPeriod; ++i) {
        const uint64_t mixed = (i * 0x9E3779B97F4A7C15ULL) >> 56;
        t[i] = static_cast<char>(mixed == 0 ? 1 : mixed);
      }
      return t;
    }();
    return table;
  }

  std::string path_;
  uint64_t size_;
  int fd_ = -1;
  std::vector<std::pair<uint64_t, uint64_t>> runs_;
};
