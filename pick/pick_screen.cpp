/*
 * Paints the chooser's list and in the same pass collects what run() needs for the selection. Each
 * listed test gets a label and a state text; only a ready one also gets a bracket and a place in
 * the layout. Rows and entries grow together, so position k means the same test in both. The
 * digits rely on ascending test numbers, as read_tests() gives them: those up to 9 come first and
 * so match the same positions.
 */
#include "pick/pick_screen.h"

#include <algorithm>
#include <cstdio>

#include "formats/score_file.h"
#include "formats/status_text.h"
#include "windows/windows.h"

namespace pick {
namespace {

constexpr const char* kPickTitle = " ZEB READING : CHOOSE A TEST ";
constexpr int kFirstRow = 3;
constexpr int kLabelCol = 4;
constexpr int kBracketCol = 5;  // "[ ]" over the asterisks
constexpr int kStateCol = 24;
constexpr int kScoreCol = 54;
constexpr int kHelpRow = 19;
constexpr int kKeyRow = 20;
// 16 / 2 = 8 tests: the eighth is then on row 3 + 2 * 7 = 17, still above the help line on row 19.
constexpr int kWideSpacing = kShownTests / 2;  // fit on every other row

constexpr const char* kHelpLine =
    "A test's number starts it, or move the X and press Enter.";

struct StateText {
  TestState state;
  const char* text;
};

constexpr StateText kStateTexts[] = {
    {TestState::kNoFolder, "Test folder missing"},
    {TestState::kNoContent, "Content missing: "},
    {TestState::kBadContent, "Content unreadable: "},
    {TestState::kNoScoreFile, "No score file (sr_zeb.dat)"},
    {TestState::kBadScoreFile, "Score file unreadable"},
};

std::string label(int number) {
  char text[48];
  // Only tests 1 to 9 have a key of their own.
  if (number <= 9) {
    std::snprintf(text, sizeof text, " ** %d.  TEST #%d", number, number);
  } else {
    // Blanks take the place of the digit and dot, so "TEST" starts in the same column in both
    // forms.
    std::snprintf(text, sizeof text, " **     TEST #%d", number);
  }
  return text;
}

}  // namespace

int test_row(int index, int listed) {
  // Nine tests already close up, the ninth on row 3 + 8 = 11; sixteen end on row 18, just above
  // the help line.
  return kFirstRow + (listed <= kWideSpacing ? 2 * index : index);
}

std::string state_text(const TestEntry& entry) {
  if (entry.state == TestState::kReady) {
    return status_text(entry.status);
  }
  for (const StateText& s : kStateTexts) {
    if (s.state == entry.state) {
      // The file name is empty unless a content file is at fault, so only the texts ending in a
      // colon gain one: "Content missing: intro.hlp".
      return s.text + entry.file;
    }
  }
  return "";
}

PickLayout draw_pick(const std::vector<TestEntry>& tests) {
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  MAKE_WINDOW(win::kFrame, kPickTitle, 0, 0, 24, 78, 1);
  DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
  CLEAR_WINDOW(win::kFrame);
  PickLayout layout;
  const int listed = std::min(static_cast<int>(tests.size()), kShownTests);
  if (listed == 0) {
    WINDOW_XY(win::kFrame, kFirstRow, kLabelCol);
    WINDOW_PUTS(win::kFrame, "No tests in this folder.", attr::kNotice);
  }
  for (int i = 0; i < listed; ++i) {
    const TestEntry& entry = tests[i];
    const int row = test_row(i, listed);
    WINDOW_XY(win::kFrame, row, kLabelCol);
    WINDOW_PUTS(win::kFrame, label(entry.number).c_str(), attr::kNormal);
    const bool ready = entry.state == TestState::kReady;
    WINDOW_XY(win::kFrame, row, kStateCol);
    // File names come from the folder, not from this program: no marks.
    WINDOW_PUTS_PLAIN(win::kFrame, state_text(entry).c_str(),
                      ready ? attr::kValue : attr::kNotice);
    // A test that cannot start stays out of the layout: with 1 and 3 ready but not 2, entries is
    // {0, 2} and digits "13", so the second digit leads to index 2, test 3.
    if (!ready) {
      continue;
    }
    // A score of 0 is shown too; only -1 means there is none.
    if (entry.correct >= 0) {
      char score[32];
      std::snprintf(score, sizeof score, "%d of %d correct", entry.correct,
                    kQuestionCount);
      WINDOW_XY(win::kFrame, row, kScoreCol);
      WINDOW_PUTS(win::kFrame, score, attr::kCyan);
    }
    WINDOW_XY(win::kFrame, row, kBracketCol);
    WINDOW_PUTS(win::kFrame, "[ ]", attr::kNormal);
    layout.rows.push_back(row);
    layout.entries.push_back(i);
    if (entry.number <= 9) {
      layout.digits += static_cast<char>('0' + entry.number);
    }
  }
  WINDOW_XY(win::kFrame, kHelpRow, 1);
  WINDOW_PUTS(win::kFrame, kHelpLine, attr::kNormal);
  WINDOW_XY(win::kFrame, kKeyRow + 1, 0);
  WINDOW_PUTS(win::kFrame, "                              \n", attr::kNormal);
  WINDOW_PUTS(win::kFrame, " <ESC> EXIT :  <ENTER> START  \n", attr::kNormal);
  return layout;
}

}  // namespace pick
