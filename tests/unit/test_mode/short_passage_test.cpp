// A fourth question file that holds fewer than ten questions: the test ends
// at its last question, every way it can end, and a later start finds it
// done instead of looking for the questions the file lacks.
#include <string>

#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

struct ShortCase {
  const char* what;
  std::string answers;  // as the score file holds them at start
  int status;
  std::string keys;  // after the instructions page
  const char* written_status;
  std::string written_answers;  // the first 35 codes written
};

void PrintTo(const ShortCase& c, std::ostream* out) {
  *out << c.what;
}

class ShortPassage : public TestModeFixture,
                     public ::testing::WithParamInterface<ShortCase> {
 protected:
  void SetUp() override {
    TestModeFixture::SetUp();
    // The length of the fifth record is 0: questions 31 to 35 only.
    std::string file = dir.read("zebr04.dat");
    ASSERT_EQ(file.substr(15, 3), " 15");
    file.replace(15, 3, "  0");
    dir.write("zebr04.dat", file);
  }
};

TEST_P(ShortPassage, EndsAtItsLastQuestion) {
  const ShortCase& c = GetParam();
  write_scores(score_file(c.answers, 2100, c.status));
  start().keys(c.keys).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(screen.out.find("ERROR"), std::string::npos) << screen.out;
  WrittenScores s = scores();
  EXPECT_EQ(s.status, c.written_status);
  EXPECT_EQ(s.answers, c.written_answers + "00000");
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    ShortPassage,
    ::testing::Values(ShortCase{"Esc in the box after question 35",
                                std::string(34, '2'), 1, "a", "4",
                                std::string(34, '2') + "1"},
                      ShortCase{"skipping question 35", std::string(34, '2'), 1,
                                "s", "4", std::string(34, '2') + "9"},
                      ShortCase{"Esc at question 35", std::string(34, '2'), 1,
                                "", "1", std::string(34, '2') + "0"},
                      ShortCase{"Esc early in the test", "12", 1, "as", "1",
                                "1219" + std::string(31, '0')},
                      // Space closes "-TEST COMPLETED-"; the Esc is left over.
                      ShortCase{"a file left in progress is mended",
                                std::string(35, '3'), 1, " ", "4",
                                std::string(35, '3')}));

TEST_F(ShortPassage, ALaterStartShowsTestCompletedAndLeavesTheFile) {
  const std::string file = score_file(std::string(35, '1'), 900, 4);
  write_scores(file);
  start();
  run_until_waiting();
  EXPECT_EQ(message(), "                 -TEST COMPLETED- ");
  start().key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores_text(), file);
}

}  // namespace
}  // namespace test_mode_testing
