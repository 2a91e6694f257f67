/*
 * Drives SELECT_MARK with scripted keys on a memory screen and checks the position it returns and
 * the cells it leaves behind. SetUp shows window 0 and describes four marks on one row; the table
 * of cases covers the plain key choices, and the separate tests alter the selector first to reach
 * a kept cell, an ignored Esc, a failing wait and a key's action. Keys must be queued before the
 * call, because a script that runs out throws platform::ScriptEnded.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/windows/window_test_fixture.h"
#include "windows/windows.h"

namespace {

constexpr int kRow = 5;
const std::vector<int> kCols = {2, 9, 16, 23};

class MarkSelectorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MAKE_WINDOW(0, "", 0, 0, 24, 78, 0);
    DISPLAY_WINDOW(0, FRAME_SINGLE);
    selector.rows = {kRow};
    selector.cols = kCols;
    selector.letters = "abcd";
    // Left and Right carry only a move; F3 has a fourth value, a result that ends the selection.
    selector.keys = {{keys::kLeft, {}, -1},
                     {keys::kRight, {}, +1},
                     {keys::kF3, {}, 0, kStepPrevious}};
  }
  // Screen column of position p's mark (window 0 has no frame).
  int mark_at(int p) const { return screen.char_at(kRow + 1, kCols[p] + 1); }

  MarkSelector selector;
};

struct SelectCase {
  const char* what;
  std::vector<int> script;
  int start;
  int result;
};

void PrintTo(const SelectCase& c, std::ostream* out) {
  *out << c.what;
}

class SelectMark : public MarkSelectorTest,
                   public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectMark, ReturnsWhatTheKeysChoose) {
  for (int key : GetParam().script) {
    screen.key(key);
  }
  EXPECT_EQ(SELECT_MARK(selector, GetParam().start), GetParam().result);
  // Needed beside the result: in "other keys do nothing" start and result are both 1, so a wrong
  // return on 'x' would show only as keys left over.
  EXPECT_EQ(screen.script_left(), 0u);
}

const int kLeft = platform::scan_key(keys::kLeft);
const int kRight = platform::scan_key(keys::kRight);

// Wrap case traced: from 3 the first Space goes to 0, the second to 1, and Enter takes 1.
INSTANTIATE_TEST_SUITE_P(
    Table,
    SelectMark,
    ::testing::Values(
        SelectCase{"a letter at once", {'c'}, 0, 2},
        SelectCase{"an upper-case letter", {'D'}, 0, 3},
        SelectCase{"Enter takes the start", {keys::kEnter}, 2, 2},
        SelectCase{"Space wraps to 0", {' ', ' ', keys::kEnter}, 3, 1},
        SelectCase{"Left wraps to the last", {kLeft, keys::kEnter}, 0, 3},
        SelectCase{"Right moves", {kRight, kRight, keys::kEnter}, 0, 2},
        SelectCase{"other keys do nothing",
                   {'x', platform::scan_key(keys::kF9), keys::kEnter},
                   1,
                   1},
        SelectCase{"a key's result",
                   {platform::scan_key(keys::kF3)},
                   0,
                   kStepPrevious},
        SelectCase{"Esc quits", {keys::kEsc}, 0, kStepQuit}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "a key's result" becomes
      // a_key_s_result.
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      }
      return name;
    });

TEST_F(MarkSelectorTest, MarkMovesAndIsTakenOffOnReturn) {
  screen.key(kRight);
  // With only Right queued, the wait for a second key throws, which freezes the screen in
  // mid-selection for the checks below.
  EXPECT_THROW(SELECT_MARK(selector, 0), platform::ScriptEnded);
  EXPECT_EQ(mark_at(0), ' ');
  EXPECT_EQ(mark_at(1), 'X');
  EXPECT_EQ(screen.attr_at(kRow + 1, kCols[1] + 1), 3);
  screen.key('a');
  EXPECT_EQ(SELECT_MARK(selector, 1), 0);
  EXPECT_EQ(mark_at(1), ' ');
}

TEST_F(MarkSelectorTest, TheKeptPositionsCellIsNeverWritten) {
  WINDOW_XY(0, kRow, kCols[1]);
  WINDOW_PUTS(0, "*", 12);
  selector.kept = 1;
  // The mark goes 1, 2, 3, 2, 1, so it both leaves and re-enters the kept position.
  screen.key(kRight).key(kRight).key(kLeft).key(kLeft);
  EXPECT_THROW(SELECT_MARK(selector, 1), platform::ScriptEnded);
  EXPECT_EQ(mark_at(1), '*');
  EXPECT_EQ(mark_at(0), ' ');
  EXPECT_EQ(mark_at(2), ' ');
}

TEST_F(MarkSelectorTest, EscIgnoredWhenItDoesNotQuit) {
  selector.esc_quits = false;
  screen.key(keys::kEsc).key('b');
  EXPECT_EQ(SELECT_MARK(selector, 0), 1);
}

TEST_F(MarkSelectorTest, AFailedWaitQuitsWithoutTakingAKey) {
  int waits = 0;
  // True on the first wait and false on the second: Right is taken, 'a' stays queued, and the mark
  // is still on 1 at the quit.
  selector.wait_for_key = [&waits] { return ++waits < 2; };
  screen.key(kRight).key('a');
  EXPECT_EQ(SELECT_MARK(selector, 0), kStepQuit);
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(screen.script_left(), 1u);
  EXPECT_EQ(mark_at(1), 'X');
}

TEST_F(MarkSelectorTest, AKeysActionRunsBeforeTheMove) {
  int runs = 0;
  selector.keys.push_back({keys::kF1, [&runs] { ++runs; }, +1});
  screen.key(platform::scan_key(keys::kF1)).key(keys::kEnter);
  EXPECT_EQ(SELECT_MARK(selector, 0), 1);
  EXPECT_EQ(runs, 1);
}

}  // namespace
