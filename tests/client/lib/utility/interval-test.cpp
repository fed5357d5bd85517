/*
 * Checks Interval, a byte range [startOffset, endOffset) held in a shared buffer in which the
 * range begins bufferShift bytes in. rangeBytes reads the range through that shift. The tests
 * cover construction, equality at different shifts, copying, and how assignment treats other
 * holders of the buffer.
 */
#include "utility/interval.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string rangeBytes(const Interval& interval) {
  // For example, with shift 10, start 100 and end 110, it reads the 10 bytes at index 10,
  // "abcdefghij".
  return std::string(interval.data()->data() + interval.bufferShift(),
                     interval.endOffset() - interval.startOffset());
}

TEST(Interval, ConstructorsFillOrZeroTheBuffer) {
  Interval zero(10, 14);
  Interval fromNull(10, 14, nullptr);
  // Only the range's length is taken from the text, so the buffer holds 4 bytes and the rest of
  // the source is ignored.
  Interval filled(10, 14, "abcdXYZ");
  EXPECT_EQ(rangeBytes(zero), std::string(4, '\0'));
  EXPECT_EQ(zero, fromNull);
  EXPECT_EQ(rangeBytes(filled), "abcd");
  EXPECT_EQ(filled.data()->size(), 4u);
}

TEST(Interval, EqualityComparesRangeBytesAtEachShift) {
  Interval a(0, 3, "xyz");
  Interval b(0, 5, "..xyz");
  // With shift 2 and end 3, the range is "xyz" at index 2, and at(4) changes its last byte.
  b.setBufferShift(2);
  b.setEndOffset(3);
  EXPECT_EQ(a, b);
  b.data()->at(4) = 'Q';
  EXPECT_NE(a, b);
  // Equal bytes at different offsets are still unequal.
  EXPECT_NE(Interval(0, 3, "xyz"), Interval(1, 4, "xyz"));
}

TEST(Interval, CopyTakesOnlyTheRangeAtShiftZero) {
  Interval source(90, 110, "0123456789abcdefghij");
  source.setBufferShift(10);  // a cache cut the front off
  source.setStartOffset(100);
  // The copy gets its own buffer the length of the range, beginning at shift 0.
  Interval copy(source);
  EXPECT_EQ(copy.bufferShift(), 0);
  EXPECT_EQ(copy.data()->size(), 10u);
  EXPECT_EQ(rangeBytes(copy), "abcdefghij");
  EXPECT_NE(copy.data(), source.data());
}

TEST(Interval, AssigningTheSameRangeWritesIntoTheSharedBuffer) {
  Interval target(0, 4, "aaaa");
  Interval sharer(0, 4);
  sharer = target;  // same range: copies bytes, keeps its own buffer
  auto shared = target.data();
  // The same range is assigned here, so the bytes go into target's existing buffer and show
  // through the shared handle, while sharer keeps "aaaa".
  target = Interval(0, 4, "bbbb");
  EXPECT_EQ(std::string(shared->data(), 4), "bbbb");
  EXPECT_EQ(rangeBytes(sharer), "aaaa");
}

TEST(Interval, AssigningAnotherRangeLeavesOtherHoldersTheOldBuffer) {
  Interval target(0, 4, "aaaa");
  auto old = target.data();
  // A different range gives target a new buffer, and holders of the old one keep "aaaa".
  target = Interval(8, 10, "zz");
  EXPECT_EQ(std::string(old->data(), 4), "aaaa");
  EXPECT_EQ(target.startOffset(), 8u);
  EXPECT_EQ(rangeBytes(target), "zz");
  EXPECT_NE(target.data(), old);
}

TEST(Interval, Text) {
  Interval interval(5, 8, "abc");
  EXPECT_EQ(interval.str(false), "[shift, start, end, length] = [0, 5, 8, 3]");
  EXPECT_EQ(interval.str(true), "[shift, start, end, length, buffer] = [0, 5, 8, 3, abc]");
  EXPECT_EQ(Interval(5, 5).str(true), "[shift, start, end, length, buffer] = [0, 5, 5, 0, ]");
}

}  // namespace
