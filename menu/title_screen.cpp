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

constexpr CreditLine kCredits[] = {
    {5, 36, 10, "ZEB READING"},
    {7, 29, 7, "Reading Test Preparation"},
    {9, 16, 7, "One practice test: four passages, 40 questions, 35 minutes"},
    {11, 29, 10, "For the Linux terminal"},
    {13, 27, 3, "Read widely, read closely"},
    {15, 13, 3, "The passages, questions and explanations in this package"},
    {16, 13, 3, "were written for it and come from no published test."},
    {18, 13, 3, "Your work is kept in sr_zeb.dat in this folder."},
    {19, 13, 3, "At the menu, F1 shows help and Esc leaves ZEB READING."},
};

}  // namespace

void TITLE_WAIT(int row) {
  WINDOW_XY(0, row + 1, 0);
  WINDOW_PUTS(0, " <SPACE BAR> START            \n", 7);
  for (;;) {
    int c = keys::character(WINDOW_GETCHE(0));
    if (c == keys::kEsc) {
      EXIT_PROGRAM(EXIT_TITLE_ESC);
    }
    if (c == keys::kSpace) {
      return;
    }
  }
}

void TITLE_SCREEN() {
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  MAKE_WINDOW(0, "", 0, 0, 24, 78, 0);
  DISPLAY_WINDOW(0, FRAME_SINGLE);
  CLEAR_WINDOW(0);
  for (const CreditLine& line : kCredits) {
    WINDOW_XY(0, line.row, line.col);
    WINDOW_PUTS(0, line.text, line.attribute);
  }
  TITLE_WAIT(21);
  CLOSE_WINDOW(0, 1);
}

}  // namespace menu
