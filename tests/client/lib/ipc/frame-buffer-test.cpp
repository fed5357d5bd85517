// The pieces a frame is read into: the terminator is found wherever the piece
// boundaries cut it, and the bytes come out whole and in order.
#include "ipc/frame-buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using DomainIpc::FrameBuffer;

const std::string kTerminator = "^^2552*1814^^";

// Feeds `text` in reads of at most `read` bytes, as a socket would hand it over.
void feed(FrameBuffer& frame, const std::string& text, size_t read) {
  for (size_t at = 0; at < text.size();) {
    const auto [to, room] = frame.room(text.size() - at);
    const size_t n = std::min({room, read, text.size() - at});
    std::memcpy(to, text.data() + at, n);
    frame.commit(n);
    at += n;
  }
}

// Every position of the terminator against pieces of 1 to 6 bytes (smaller
// than the terminator, so one match spans several pieces) and against reads
// that end inside a piece.
TEST(FrameBuffer, FindsTheTerminatorAcrossAnyPieceBoundaries) {
  for (size_t first : {1, 2, 5, 6, 64}) {
    for (size_t read : {1, 3, 7, 1000}) {
      for (size_t before = 0; before < 40; ++before) {
        const std::string text = std::string(before, 'x') + kTerminator + "tail" + kTerminator;
        FrameBuffer frame(first);
        feed(frame, text, read);
        ASSERT_EQ(frame.size(), text.size());
        EXPECT_EQ(frame.find(kTerminator, 0), before) << first << "/" << read << "/" << before;
        EXPECT_EQ(frame.find(kTerminator, before + 1), before + kTerminator.size() + 4)
            << first << "/" << read << "/" << before;
        EXPECT_EQ(frame.find(kTerminator, text.size() - kTerminator.size() + 1), std::string::npos);
        std::string out = "kept:";
        frame.appendTo(out, 0, before);
        EXPECT_EQ(out, "kept:" + std::string(before, 'x'));
        out.clear();
        frame.appendTo(out, 1, text.size());
        EXPECT_EQ(out, text.substr(1));
      }
    }
  }
}

TEST(FrameBuffer, RoomNeverPassesTheLimitAndPiecesDouble) {
  FrameBuffer frame(4);
  auto [to, room] = frame.room(100);
  EXPECT_EQ(room, 4u);
  frame.commit(4);
  std::tie(to, room) = frame.room(100);
  EXPECT_EQ(room, 4u);  // as large as everything held
  frame.commit(4);
  std::tie(to, room) = frame.room(100);
  EXPECT_EQ(room, 8u);
  frame.commit(3);
  std::tie(to, room) = frame.room(2);
  EXPECT_EQ(room, 2u);  // the rest of the piece, cut to the limit
  frame.commit(5);      // more than the room: only what fits counts
  EXPECT_EQ(frame.size(), 16u);
  std::tie(to, room) = frame.room(3);
  EXPECT_EQ(room, 3u);  // a new piece, cut to the limit
}

}  // namespace
