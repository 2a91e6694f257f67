#include "clear/zr_set.h"

#include <cstring>
#include <iterator>

#include "clear/history.h"
#include "clear/time_history.h"
#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/platform.h"
#include "windows/windows.h"

namespace clear {
namespace {

constexpr int MAX_NAME = 22;

constexpr const char* kExplanation[] = {
    "This function allows the user to clear the score file of any\n",
    "\n",
    "previously entered data.\n",
    "\n",
    "It will also reset the timer to 35 minutes.\n",
    "\n",
    "\n",
    "Enter 'Y' to clear score file and enter your name, or enter 'N'\n",
    "\n",
    "to return to the Menu without changing the score file.\n",
};

// Over the frame: the cover for the words of the work under way, and the
// name field.
constexpr int kCoverWindow = 9;
constexpr int kNameWindow = 1;

// Window 0 columns of the "X" inside "No[ ]" and "Yes[ ]".
constexpr int kChoiceColumns[] = {23, 35};

void make_windows() {
  MAKE_WINDOW(win::kFrame, " ZEB READING - [Clear Score File] ", 0, 0, 24, 78,
              1);
  MAKE_WINDOW(kCoverWindow, "", 1, 1, 23, 77, 0);
  MAKE_WINDOW(kNameWindow, "", 21, 37, 23, 60, 0);
}

void show_words(const char* words) {
  CLEAR_WINDOW(win::kFrame);
  DISPLAY_WINDOW(kCoverWindow, FRAME_SINGLE);
  WINDOW_XY(kCoverWindow, 12, 30);
  WINDOW_PUTS(kCoverWindow, words, attr::kNotice);
}

// Removes the last stored character and blanks its cell in the field.
void delete_last(char* name, int& count) {
  if (count == 0) {
    return;
  }
  name[--count] = '\0';
  WINDOW& field = windows[kNameWindow];
  field.cur_col = static_cast<int16_t>(count);
  WINDOW_XY(kNameWindow, 0, count);
  SCREEN_PUTCHAR(field.top_row + 1, field.left_col + 1 + count, ' ',
                 attr::kNormal);
}

// Takes the name into `name`, ended with a line break. Returns false on Esc.
// The field always shows exactly the stored characters: every deleting key,
// Backspace included, removes one.
bool enter_name(char* name) {
  int count = 0;
  for (;;) {
    int key = WINDOW_GETCHX(1);
    int c = keys::character(key);
    if (c == keys::kEnter) {
      break;
    }
    if (c == keys::kEsc) {
      return false;
    }
    if (c >= 32 && c <= 122) {
      name[count++] = static_cast<char>(c);
      if (count == MAX_NAME) {
        break;
      }
      continue;
    }
    if (c == keys::kBackspace) {
      // The echo has already stepped back and blanked the cell.
      if (count > 0) {
        name[--count] = '\0';
      }
      windows[kNameWindow].cur_col = static_cast<int16_t>(count);
      continue;
    }
    if (c != 0) {
      // A control character or one from 123 up was echoed: take it off the
      // field, then delete as for any other deleting key.
      WINDOW& field = windows[kNameWindow];
      if (field.cur_col > count) {
        SCREEN_PUTCHAR(field.top_row + 1, field.left_col + count + 1, ' ',
                       attr::kNormal);
        field.cur_col = static_cast<int16_t>(count);
      }
    }
    delete_last(name, count);
  }
  name[count] = '\n';
  name[count + 1] = '\0';
  return true;
}

}  // namespace

int ASK_CLEAR() {
  MarkSelector s;
  s.rows = {21};
  s.cols.assign(std::begin(kChoiceColumns), std::end(kChoiceColumns));
  s.letters = "ny";
  s.esc_quits = false;
  s.keys = {{keys::kLeft, {}, -1}, {keys::kRight, {}, +1}};
  return SELECT_MARK(s, 0);
}

void run() {
  start_program();
  for (;;) {
    // A new pass follows an empty name: the last pass's windows are
    // released before they are made again.
    CLOSE_WINDOW(kNameWindow, 1);
    CLOSE_WINDOW(kCoverWindow, 1);
    CLOSE_WINDOW(win::kFrame, 1);
    CLEAR_SCREEN();
    SET_CURSOR(0, 0);
    make_windows();
    DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
    for (int i = 0; i < 10; ++i) {
      WINDOW_XY(win::kFrame, 5 + i, 8);
      WINDOW_PUTS(win::kFrame, kExplanation[i], attr::kValue);
    }
    WINDOW_XY(win::kFrame, 21, 0);
    WINDOW_PUTS(win::kFrame, " Clear score file : No[ ]  or  Yes[ ] ",
                attr::kLabel);
    if (ASK_CLEAR() == 0) {
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    show_words("C L E A R I N G");
    platform::show_screen();  // only for a moment, but shown
    CLOSE_WINDOW(kCoverWindow, 0);
    DISPLAY_WINDOW(kNameWindow, FRAME_SINGLE);
    WINDOW_XY(win::kFrame, 21, 17);
    WINDOW_PUTS(win::kFrame, "Enter Student Name: ", attr::kLabel);
    char name[kNameSize] = {};
    if (!enter_name(name)) {
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    if (name[0] != '\n') {
      show_words("U P D A T I N G");
      // The words stay on the screen while the copies and the file are
      // written.
      platform::show_screen();
      keep_times(SAVE_HISTORY());
      // Times first: a test never adds new seconds to an old attempt's.
      CLEAR_TIMES();
      WRITE_SCORES(cleared_record(name));
      EXIT_PROGRAM(EXIT_NORMAL);
    }
  }
}

}  // namespace clear
