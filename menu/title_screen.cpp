/*
 * Shows the credits in the frame window until the student presses Space or Esc. title_screen makes
 * the window, fills it from the table, waits in TITLE_WAIT and closes it again, after which the
 * menu makes the same window for itself. Esc ends the whole program from inside the wait.
 */
#include "menu/title_screen.h"

#include "windows/windows.h"

namespace menu {
namespace {

struct CreditLine {
  int row;
  int col;
  int attribute;
  const char* text;
};

// Columns are set by hand, so a changed text may need a new one: 11 characters at 36 and 24 at 29
// share a middle near 41.
constexpr CreditLine kCredits[] = {
    {5, 36, attr::kLightGreen, "ZEB READING"},
    {7, 29, attr::kNormal, "Reading Test Preparation"},
    {9, 16, attr::kNormal,
     "One practice test: four passages, 40 questions, 35 minutes"},
    {11, 29, attr::kLightGreen, "For the Linux terminal"},
    {13, 27, attr::kCyan, "Read widely, read closely"},
    {15, 13, attr::kCyan,
     "The passages, questions and explanations in this package"},
    {16, 13, attr::kCyan,
     "were written for it and come from no published test."},
    {18, 13, attr::kCyan, "Your work is kept in sr_zeb.dat in this folder."},
    {19, 13, attr::kCyan,
     "At the menu, F1 shows help and Esc leaves ZEB READING."},
};

}  // namespace

void TITLE_WAIT(int row) {
  WINDOW_XY(win::kFrame, row + 1, 0);
  WINDOW_PUTS(win::kFrame, " <SPACE BAR> START            \n", attr::kLabel);
  for (;;) {
    int c = keys::character(WINDOW_GETCHE(win::kFrame));
    if (c == keys::kEsc) {
      EXIT_PROGRAM(EXIT_TITLE_ESC);
    }
    if (c == keys::kSpace) {
      return;
    }
  }
}

void title_screen() {
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  MAKE_WINDOW(win::kFrame, "", 0, 0, 24, 78, 0);
  DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
  CLEAR_WINDOW(win::kFrame);
  for (const CreditLine& line : kCredits) {
    WINDOW_XY(win::kFrame, line.row, line.col);
    WINDOW_PUTS(win::kFrame, line.text, line.attribute);
  }
  // The key line lands on row 22, clear of the last credit on row 19.
  TITLE_WAIT(21);
  CLOSE_WINDOW(win::kFrame, 1);
}

}  // namespace menu
