#include "formats/test_number.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/memory_backend.h"
#include "tests/support/temp_dir.h"

namespace {

struct NumberCase {
  const char* file;  // nullptr: no file
  int number;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
  return out << (c.file != nullptr ? c.file : "(none)");
}

class TestNumbers : public ::testing::TestWithParam<NumberCase> {
 protected:
  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

// A null file in the case means that nothing is written, so the reader meets a name that does not
// exist.
TEST_P(TestNumbers, LineTwoOrTestOne) {
  if (GetParam().file != nullptr) {
    dir.write(kTestFileName, GetParam().file);
  }
  EXPECT_EQ(read_test_number(kTestFileName), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Content,
    TestNumbers,
    ::testing::Values(NumberCase{"ZEB READING TEST 2\r\n2\r\n", 2},
                      NumberCase{"T\r\n12\r\n", 12},
                      NumberCase{"T\r\n99\r\n", 99},
                      NumberCase{"T\r\n07\r\n", 7},
                      NumberCase{"T\r\n 3 \r\n", 3},
                      NumberCase{"T\n4\n", 4},
                      NumberCase{"T\r\n5", 5},
                      NumberCase{nullptr, 1},
                      NumberCase{"", 1},
                      NumberCase{"T\r\n", 1},
                      NumberCase{"T\r\n\r\n", 1},
                      NumberCase{"T\r\n0\r\n", 1},
                      NumberCase{"T\r\n100\r\n", 1},
                      NumberCase{"T\r\n-2\r\n", 1},
                      NumberCase{"T\r\n2x\r\n", 1},
                      NumberCase{"T\r\n2 2\r\n", 1},
                      NumberCase{"2\r\n", 1}));

TEST(TestNumber, AFolderInThePlaceOfTheFileIsTestOne) {
  testing_support::TempDir dir;
  std::filesystem::create_directory(dir.path() + "/" + kTestFileName);
  EXPECT_EQ(read_test_number(kTestFileName), 1);
}

}  // namespace
