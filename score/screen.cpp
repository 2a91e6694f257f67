/*
 * Draws the score screen from the tally and record that run has filled, and turns key presses into
 * requests. show_totals draws the upper rows once, while SHOW_ANALYSIS draws the table and key
 * line again on each call and then waits. It returns a request code for the caller to carry out;
 * Esc leaves through EXIT_PROGRAM instead.
 */
#include "score/screen.h"

#include <cstdio>

#include "score/side_pages.h"
#include "score/state.h"
#include "windows/windows.h"

namespace score {
namespace {

constexpr int kLabelAttr = attr::kLabel;
constexpr int kValueAttr = attr::kValue;

void put_at(int row, int col, const char* text, int attribute) {
  WINDOW_XY(win::kFrame, row, col);
  WINDOW_PUTS(win::kFrame, text, attribute);
}

// The labels are 22 characters wide and end at column 32, which leaves two blank columns before
// the value.
void put_total(int row, const char* label, const char* value) {
  put_at(row, 11, label, kLabelAttr);
  put_at(row, 35, value, kValueAttr);
}

}  // namespace

void show_totals() {
  char value[16];
  put_at(0, 1, "STUDENT: ", kLabelAttr);
  WINDOW_XY(win::kFrame, 0, 11);
  // The name is the student's own text: braces and at signs are shown.
  WINDOW_PUTS_PLAIN(win::kFrame, record.name, kValueAttr);
  put_total(2, "Total Questions     = ", "40");
  std::snprintf(value, sizeof value, "%2d", tally.correct);
  put_total(3, "Questions Correct   = ", value);
  // Everything not correct counts here, unanswered questions too: 12 correct gives 28 incorrect.
  std::snprintf(value, sizeof value, "%2d", kQuestionCount - tally.correct);
  put_total(4, "Questions Incorrect = ", value);
  std::snprintf(value, sizeof value, "%4.1f",
                percent_of(tally.correct, kQuestionCount));
  put_total(5, "Percent Correct     = ", value);
}

int SHOW_ANALYSIS() {
  put_at(7, 0,
         "     TOPIC                        QUESTIONS   CORRECT   PERCENT  ",
         kLabelAttr);
  for (int t = kFirstTopic; t <= kLastTopic; ++t) {
    char line[128];
    float percent =
        percent_of(tally.topic_correct[t], tally.topic_questions[t]);
    std::snprintf(line, sizeof line, " %s       %2d        %2d      %5.1f     ",
                  kTopicNames[t], tally.topic_questions[t],
                  tally.topic_correct[t], percent);
    // The heading is on row 7, so topic 1 goes on row 8 and topic 4 on row 11.
    put_at(7 + t, 0, line, kValueAttr);
  }
  put_at(22, 0, "<ESC> EXIT :  <F9> PRINT  ", kLabelAttr);
  // The two page keys beside the designed ones, which stay as they are.
  put_at(22, 26, "<F3> SKILLS :  <F4> PACING", kLabelAttr);
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    if (keys::character(key) == keys::kEsc) {
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    if (keys::scan_code(key) == keys::kF9) {
      return kPrintRequested;
    }
    // A function key gives no character and is known by its scan code alone; the zero test keeps
    // out a key that types something.
    if (keys::character(key) == 0 && keys::scan_code(key) == keys::kF3) {
      return kSkillsRequested;
    }
    if (keys::character(key) == 0 && keys::scan_code(key) == keys::kF4) {
      return kPacingRequested;
    }
  }
}

}  // namespace score
