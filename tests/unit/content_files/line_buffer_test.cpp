/*
 * Checks that a line buffer, made from a line count and a width, cuts texts to fit and reads as
 * empty at indexes outside the count.
 */
#include <cstring>
#include <string>

#include "content/line_buffer.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using content_test::ContentTest;

using LineBufferTest = ContentTest;

TEST_F(LineBufferTest, StartsEmptyAndKeepsLinesApart) {
  LineBuffer buffer(4, 8);
  EXPECT_STREQ(buffer.line(1), "");
  buffer.set_line(1, "one\n");
  buffer.set_line(2, "two\n");
  EXPECT_STREQ(buffer.line(1), "one\n");
  EXPECT_STREQ(buffer.line(2), "two\n");
  EXPECT_STREQ(buffer.line(0), "");
}

TEST_F(LineBufferTest, CutsATextToTheWidth) {
  LineBuffer buffer(2, 5);
  // The width of 5 counts the terminating zero, so 4 characters stay.
  buffer.set_line(1, "abcdefgh");
  EXPECT_STREQ(buffer.line(1), "abcd");
}

TEST_F(LineBufferTest, LinesOutsideAreEmptyAndTakeNoWrites) {
  LineBuffer buffer(3, 10);
  buffer.set_line(2, "last\n");
  for (int i : {-1, 3, 1000}) {
    EXPECT_STREQ(buffer.line(i), "") << i;
    buffer.set_line(i, "outside\n");
    // The pointer for an outside index still takes a write, here 9 bytes with the terminator, yet
    // the line reads back empty.
    std::strcpy(buffer.mutable_line(i), "skipped\n");
    EXPECT_STREQ(buffer.line(i), "") << i;
  }
  EXPECT_STREQ(buffer.line(2), "last\n");
}

TEST_F(LineBufferTest, ClearEmptiesEveryLine) {
  LineBuffer buffer(3, 10);
  buffer.set_line(1, "a");
  buffer.set_line(2, "b");
  buffer.clear();
  EXPECT_STREQ(buffer.line(1), "");
  EXPECT_STREQ(buffer.line(2), "");
}

}  // namespace
