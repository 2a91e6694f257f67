// Stepping across the question files: loads at passage changes, the two
// ends of the test, and a last file of fewer than ten questions.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "content/question_file.h"
#include "explain/stepping.h"

namespace explain_mode {
namespace {

using Starts = std::array<int16_t, kRecordsPerFile>;

// Start tables by passage; passage k's records start at 3, 3 + 20k, ...
class Stepping : public ::testing::Test {
 protected:
  // The spacing differs by passage, so a line number tells which table was loaded: record 3 starts
  // at 3 + 40 * 2 = 83 in passage 2 but at 123 in passage 3. Only the first record starts at 3 in
  // all four.
  void SetUp() override {
    for (int k = 1; k <= 4; ++k) {
      for (int j = 0; j < kRecordsPerFile; ++j) {
        starts[k][j] = static_cast<int16_t>(3 + 20 * k * j);
      }
    }
  }
  // Stands in for reading a file: it notes the passage and copies its table into question_start,
  // which the stepping code reads. As a copy is made, a test must change starts before the passage
  // is loaded.
  LoadPassage loader() {
    return [this](int passage) {
      loads.push_back(passage);
      for (int j = 0; j < kRecordsPerFile; ++j) {
        question_start[j] = starts[passage][j];
      }
    };
  }
  Place at_question(int number) {
    int passage = (number - 1) / 10 + 1;
    loader()(passage);
    // Forgets the load made just above, so loads lists only those that the steps cause.
    loads.clear();
    int index = (number - 1) % 10;
    return Place{passage, index, question_start[index]};
  }
  // The reverse of at_question: passage 2 with index 2 is 10 * 1 + 2 + 1 = 13.
  static int number_of(const Place& at) {
    return 10 * (at.passage - 1) + at.index + 1;
  }

  // Indexed by passage number 1 to 4; row 0 is not filled.
  Starts starts[5];
  std::vector<int> loads;
};

TEST_F(Stepping, WithinAFileNothingIsLoaded) {
  Place at = at_question(13);
  EXPECT_EQ(step_on(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(number_of(at), 14);
  EXPECT_EQ(at.line, 3 + 40 * 3);
  EXPECT_EQ(step_back(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(step_back(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(number_of(at), 12);
  EXPECT_EQ(at.line, 3 + 40);
  EXPECT_TRUE(loads.empty());
}

TEST_F(Stepping, PassageChangesLoadTheNextOrTheFileBefore) {
  Place at = at_question(20);
  EXPECT_EQ(step_on(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(number_of(at), 21);
  EXPECT_EQ(at.line, 3);
  EXPECT_EQ(step_back(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(number_of(at), 20);
  // Going back enters passage 2 at its last record, index 9, and not at its first.
  EXPECT_EQ(at.line, 3 + 40 * 9);
  EXPECT_EQ(loads, (std::vector<int>{3, 2}));
}

TEST_F(Stepping, BackFromQuestion1StaysThereAtTheFirstQuestionEnd) {
  // At either end of the test the place must stay as it was, with no load tried for a passage 0 or
  // 5.
  Place at = at_question(1);
  EXPECT_EQ(step_back(at, loader()), Arrival::kFirstQuestion);
  EXPECT_EQ(number_of(at), 1);
  EXPECT_EQ(at.line, 3);
  EXPECT_TRUE(loads.empty());
}

TEST_F(Stepping, OnFromQuestion40StaysThereAtTheLastQuestionEnd) {
  Place at = at_question(40);
  EXPECT_EQ(step_on(at, loader()), Arrival::kLastQuestion);
  EXPECT_EQ(number_of(at), 40);
  EXPECT_EQ(at.line, 3 + 80 * 9);
  EXPECT_TRUE(loads.empty());
}

TEST_F(Stepping, AShortLastFileEndsTheTestAtItsLastQuestion) {
  // The header length of record 5 is 0: records 6 to 10 are missing.
  starts[4][5] = 0;
  starts[4][6] = 17;  // what a length after the 0 gives: never used
  Place at = at_question(31);
  for (int n = 32; n <= 35; ++n) {
    ASSERT_EQ(step_on(at, loader()), Arrival::kQuestion);
    EXPECT_EQ(number_of(at), n);
  }
  // Question 35 has index 4, and the start of 0 at index 5 ends the test there, although the table
  // has room for ten.
  EXPECT_EQ(step_on(at, loader()), Arrival::kLastQuestion);
  EXPECT_EQ(number_of(at), 35);
  EXPECT_EQ(at.line, 3 + 80 * 4);
  // Back from there as from any question.
  EXPECT_EQ(step_back(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(number_of(at), 34);
}

TEST_F(Stepping, AShortLastFileOfOneQuestionIsEndedFromPassage3) {
  starts[4][1] = 0;
  Place at = at_question(30);
  EXPECT_EQ(step_on(at, loader()), Arrival::kQuestion);
  EXPECT_EQ(number_of(at), 31);
  EXPECT_EQ(step_on(at, loader()), Arrival::kLastQuestion);
  EXPECT_EQ(number_of(at), 31);
  EXPECT_EQ(at.line, 3);
  // Passage 4 is loaded once, on the step from 30 to 31. The next step finds the 0 at index 1 in
  // the table already there.
  EXPECT_EQ(loads, (std::vector<int>{4}));
}

}  // namespace
}  // namespace explain_mode
