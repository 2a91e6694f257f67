// The answer selector: letters by letter set, SKIP, Enter on the mark, the
// mark's wrap, and the keys that keep the question where it is.
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

// Arrow and function keys go into the script through scan_key, while letters, Space, Enter and Esc
// are passed as plain character codes.
const int kLeft = platform::scan_key(keys::kLeft);
const int kRight = platform::scan_key(keys::kRight);

// One row of the tables below: the keys pressed on the question the run opens at, and the code
// they must leave there.
struct EntryCase {
  const char* what;
  std::string answers;  // before the run; the program resumes after them
  std::vector<int> keys;
  int code;  // stored for the question shown first
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. It makes a failing row print its label instead of raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << c.what;
}

// WithParamInterface adds the table parameter to a fixture that is already a test class.
// TestWithParam would bring in a second ::testing::Test base.
class AnswerEntry : public TestModeFixture,
                    public ::testing::WithParamInterface<EntryCase> {};

// Checks two effects of the same key: the code stored for the question and the step to the next
// one.
TEST_P(AnswerEntry, StoresTheCodeAndMovesOn) {
  const EntryCase& c = GetParam();
  write_scores(score_file(c.answers));
  // The run opens at the first question without a code, so "" gives question 1 and "1" gives
  // question 2. This holds as long as a row's answers contain no '0', which would be a gap to
  // resume at.
  const int question = static_cast<int>(c.answers.size()) + 1;
  start();
  for (int key : c.keys) {
    screen.key(key);
  }
  // The whole key list is scripted before this call, which plays it until the program waits for
  // more input.
  run_until_waiting();
  EXPECT_EQ(answer(question), c.code) << c.what;
  // Without this check a key that stored the code but stayed on the question would pass.
  EXPECT_EQ(question_on_screen(), question + 1) << c.what;
}

// Letters ignore case and map by their place in the set, so F and A both store 1. Letters of the
// other set must do nothing: if 'f' counted on question 1, code 1 would be stored there before 'b'
// could store 2. 's' stores 9 wherever the mark stands.
INSTANTIATE_TEST_SUITE_P(
    Letters,
    AnswerEntry,
    ::testing::Values(
        // Question 1 is lettered A B C D, question 2 F G H J.
        EntryCase{"a", "", {'a'}, 1},
        EntryCase{"B", "", {'B'}, 2},
        EntryCase{"b", "", {'b'}, 2},
        EntryCase{"c", "", {'c'}, 3},
        EntryCase{"D", "", {'D'}, 4},
        EntryCase{"F", "1", {'F'}, 1},
        EntryCase{"g", "1", {'g'}, 2},
        EntryCase{"H", "1", {'H'}, 3},
        EntryCase{"j", "1", {'j'}, 4},
        EntryCase{"a letter wherever the mark is",
                  "",
                  {kRight, kRight, 'd'},
                  4},
        EntryCase{"s with the mark on C", "", {kRight, kRight, kRight, 's'}, 9},
        EntryCase{"S on F G H J", "1", {kLeft, 'S'}, 9},
        EntryCase{"other set's letters first",
                  "",
                  {'f', 'G', 'h', 'j', 'b'},
                  2},
        EntryCase{"A B C D letters on F G H J",
                  "1",
                  {'a', 'B', 'c', 'd', 'h'},
                  3},
        EntryCase{"other keys ignored",
                  "",
                  {'x', '1', '{', 8, 9, platform::scan_key(60),
                   platform::scan_key(keys::kEnd), 'c'},
                  3}));

// The mark runs through SKIP, A, B, C, D as positions 0 to 4 and wraps both ways. Six Rights give
// 6 mod 5 = 1, which is A; one Left from 0 gives 4, which is D; three Spaces and a Left give 2,
// which is B. Enter, code 13, stores the position as the code, except that position 0 stores 9.
INSTANTIATE_TEST_SUITE_P(
    EnterAndWrap,
    AnswerEntry,
    ::testing::Values(
        EntryCase{"Enter on SKIP", "", {keys::kEnter}, 9},
        EntryCase{"Right Enter", "", {kRight, keys::kEnter}, 1},
        EntryCase{"Right to D", "", {kRight, kRight, kRight, kRight, 13}, 4},
        EntryCase{"Right from D wraps to SKIP",
                  "",
                  {kRight, kRight, kRight, kRight, kRight, 13},
                  9},
        EntryCase{"Right six times is A",
                  "",
                  {kRight, kRight, kRight, kRight, kRight, kRight, 13},
                  1},
        EntryCase{"Left from SKIP wraps to D", "", {kLeft, 13}, 4},
        EntryCase{"Left Left is C", "", {kLeft, kLeft, 13}, 3},
        EntryCase{"Left five times is SKIP",
                  "",
                  {kLeft, kLeft, kLeft, kLeft, kLeft, 13},
                  9},
        EntryCase{"Space steps like Right", "", {' ', ' ', 13}, 2},
        EntryCase{"Space from D wraps", "", {' ', ' ', ' ', ' ', ' ', 13}, 9},
        EntryCase{"Space then Left", "", {' ', ' ', ' ', kLeft, 13}, 2},
        EntryCase{"Enter on the mark of F G H J", "1", {kLeft, 13}, 4}));

// Pairs a stored code with the place where the mark must stand when the question is shown again.
struct MarkCase {
  const char* what;
  char stored;  // code of question 1
  // 0 is SKIP and 1 to 4 are the choices; the value also indexes kMarks and kMarkCols, so it has
  // to stay in that range.
  int mark;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
  // The order must follow the mark positions, since c.mark is used as the index.
  static const char* const kMarks[] = {"SKIP", "A", "B", "C", "D"};
  *out << "code " << c.stored << " marks " << kMarks[c.mark];
}

class StartingMark : public TestModeFixture,
                     public ::testing::WithParamInterface<MarkCase> {};

// Question 1 is reached back from question 2 with F3.
TEST_P(StartingMark, FollowsTheStoredCode) {
  const MarkCase& c = GetParam();
  // A single code leaves question 2 as the first one without an answer. That works for '5' and '8'
  // too, because any code other than 0 counts as done when the program resumes.
  write_scores(score_file(std::string(1, c.stored)));
  start().key(platform::scan_key(keys::kF3));
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1) << c.what;
  EXPECT_EQ(mark_position(), c.mark) << c.what;
  // The mark itself is drawn in attribute 3, cyan; an erased one goes back to attribute 7.
  EXPECT_EQ(screen.attr_at(kMarkRow, kMarkCols[c.mark]), 3) << c.what;
}

// Codes 1 to 4 put the mark on the choice with that number, and 9 puts it on SKIP at position 0.
INSTANTIATE_TEST_SUITE_P(
    Table,
    StartingMark,
    ::testing::Values(MarkCase{"A", '1', 1},
                      MarkCase{"B", '2', 2},
                      MarkCase{"C", '3', 3},
                      MarkCase{"D", '4', 4},
                      MarkCase{"skipped", '9', 0},
                      // Codes that no program writes start on SKIP.
                      MarkCase{"5", '5', 0},
                      MarkCase{"8", '8', 0}));

// Going back puts the mark on the stored choice, here C for code 3, so a bare Enter stores 3 again
// and moves on. If the mark began on SKIP, the same Enter would replace the answer with 9.
TEST_F(TestModeFixture, EnterKeepsTheRecordedChoice) {
  write_scores(score_file("3"));
  start().key(platform::scan_key(keys::kF3)).key(keys::kEnter);
  run_until_waiting();
  EXPECT_EQ(answer(1), 3);
  EXPECT_EQ(question_on_screen(), 2);
}

// A stored 9 puts the mark on SKIP, and Enter there writes 9 again rather than clearing the code
// to 0.
TEST_F(TestModeFixture, EnterOnASkippedQuestionStoresSkipAgain) {
  write_scores(score_file("9"));
  start().key(platform::scan_key(keys::kF3)).key(keys::kEnter);
  run_until_waiting();
  EXPECT_EQ(answer(1), 9);
  EXPECT_EQ(question_on_screen(), 2);
}

// The mark's position is apart from the stored answer: two Rights put it on B, yet the code stays
// 0 until Enter or a letter is pressed.
TEST_F(TestModeFixture, MovingTheMarkAloneRecordsNothing) {
  start().key(kRight).key(kRight);
  run_until_waiting();
  EXPECT_EQ(mark_position(), 2);
  EXPECT_EQ(answer(1), 0);
  // The erased mark is a blank in attribute 7.
  EXPECT_EQ(screen.char_at(kMarkRow, kMarkCols[0]), ' ');
  EXPECT_EQ(screen.attr_at(kMarkRow, kMarkCols[0]), 7);
}

// A key sequence that must end where it began, with any window it opened closed again.
struct StayCase {
  const char* what;
  std::vector<int> keys;
};

void PrintTo(const StayCase& c, std::ostream* out) {
  *out << c.what;
}

class KeysThatStay : public TestModeFixture,
                     public ::testing::WithParamInterface<StayCase> {};

TEST_P(KeysThatStay, KeepTheQuestionAndTheMark) {
  // The mark is first moved to B, position 2, so that a reset to SKIP or a stray step would show.
  start().key(kRight).key(kRight);
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1) << GetParam().what;
  EXPECT_EQ(mark_position(), 2) << GetParam().what;
  EXPECT_EQ(answer(1), 0) << GetParam().what;
  // Whatever opened over the question has closed again.
  EXPECT_EQ(screen.text_at(10, 3, 12), "QUESTION:  1") << GetParam().what;
  // find_row gives -1 when the text is on no row.
  EXPECT_EQ(screen.find_row("SESSION STATUS"), -1) << GetParam().what;
}

// In the F1 and F8 rows Space has to be spent on closing the window. If the window were already
// gone, for instance after Esc, Space would step the mark from B to C and the check for position 2
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Table,
    KeysThatStay,
    ::testing::Values(
        StayCase{
            "Home, then End",
            {platform::scan_key(keys::kHome), platform::scan_key(keys::kPgUp),
             platform::scan_key(keys::kEnd)}},
        StayCase{
            "Up and Down",
            {platform::scan_key(keys::kUp), platform::scan_key(keys::kDown)}},
        StayCase{"F1, Esc and Space", {platform::scan_key(keys::kF1), 27, 32}},
        StayCase{"F8 and Space", {platform::scan_key(keys::kF8), 32}},
        StayCase{
            "F7 twice",
            {platform::scan_key(keys::kF7), platform::scan_key(keys::kF7)}}));

// F1 opens page 1, while the page shown before the test starts is page 0; the heading on row 4
// tells them apart.
TEST_F(TestModeFixture, F1ShowsHelpPage1) {
  start().key(platform::scan_key(keys::kF1));
  run_until_waiting();
  EXPECT_EQ(screen.attr_at(3, 4), 112);  // window 4 in reverse video
  EXPECT_EQ(screen.find_row("TEST MODE KEYS"), 4);
}

}  // namespace
}  // namespace test_mode_testing
