// A buffer larger than any memory. Its own test program: the address
// sanitizer's allocator ends the process on such a request instead of
// throwing std::bad_alloc, so this runs only in the build without it.
#include <climits>
#include <string>

#include "content/line_buffer.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using LineBufferMemoryTest = content_test::ContentTest;

TEST_F(LineBufferMemoryTest, NoMemoryIsFatalFourInMain) {
  EXPECT_EQ(exit_code_of([] { LineBuffer huge(INT_MAX, INT_MAX); }),
            EXIT_FATAL);
  EXPECT_EQ(fatal_line(),
            "ERROR : can't allocate enough memory to run program MAIN");
}

}  // namespace
