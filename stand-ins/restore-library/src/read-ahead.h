// A restorer's read-ahead: frames of consecutive pieces whose data one request
// brings, fetched on worker threads while the caller delivers the frames
// before them, and handed back strictly in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cancellation.h"
#include "image-source.h"

namespace DedupAgent {
namespace Restore {

// One piece as the restorer delivers it; a Data piece's bytes are at `at` in
// its frame's buffer.
struct Piece {
  uint64_t offset = 0;
  uint64_t length = 0;
  uint8_t type = 0;  // ReadResult::Type
  uint64_t at = 0;
};

struct Frame {
  std::vector<Piece> pieces;
  std::vector<Extent> runs;  // the pieces' data, adjacent pieces merged
  uint64_t dataBytes = 0;
  std::unique_ptr<char[]> buffer;
  uint64_t capacity = 0;
  std::exception_ptr error;  // in place of the pieces: what planning or fetching threw
  bool fetched = false;      // under the read-ahead's mutex

  // Empties it for new pieces, keeping the buffer.
  void clear();
};

class ReadAhead {
 public:
  // Fetches frames from `image` on at most `threads` worker threads (at
  // least one, started as frames wait), holding at most `threads` frames,
  // fetched or not. A fetch ends with quorvex::exception::Cancel once
  // `aborted` holds.
  ReadAhead(ImageFile& image, size_t threads, std::function<bool()> aborted);
  // Ends the fetches in flight at once (a request awaiting its reply too)
  // and joins the workers.
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  bool full() const { return window_.size() >= threads_; }
  bool empty() const { return window_.empty(); }
  // A cleared frame to fill: one delivered before, buffer and all, if any.
  std::unique_ptr<Frame> spare();
  // Queues a frame in order (not when full()): a frame with data goes to the
  // workers, one without (or with an error) is ready as it is.
  void push(std::unique_ptr<Frame> frame);
  // The oldest frame, once it is fetched or its fetch failed; until then
  // `idle` runs every 10 ms with the time waited so far, and what it throws
  // passes out. Not when empty().
  Frame& front(const std::function<void(std::chrono::milliseconds)>& idle);
  // Drops the oldest frame (after front()), keeping it as a spare.
  void pop();

 private:
  void work();

  ImageFile& image_;
  const size_t threads_;
  Cancellation cancellation_;
  std::deque<std::unique_ptr<Frame>> window_;  // the caller's, in order
  std::unique_ptr<Frame> spare_;

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable fetched_;
  std::deque<Frame*> queue_;  // frames of the window no worker took yet
  std::vector<std::thread> workers_;
  size_t idle_ = 0;       // workers waiting for a frame
  bool stopping_ = false;
  bool failed_ = false;   // a fetch failed: what follows is never delivered
};

}  // namespace Restore
}  // namespace DedupAgent
