/*
 * Opens the notice window, waits for one of two keys and closes it again, leaving the caller to
 * act on the key it gets back.
 */
#include "explain/boundary_notice.h"

#include "explain/settings.h"
#include "windows/windows.h"

namespace explain_mode {
namespace {

// Any value but kNoticeFirstQuestion gives the last-question text.
const char* notice_text(int notice) {
  return notice == kNoticeFirstQuestion ? "                 -FIRST QUESTION- "
                                        : "                 -LAST QUESTION-  ";
}

}  // namespace

int BOUNDARY_NOTICE(int notice) {
  DISPLAY_WINDOW(explain_win::kNotice, FRAME_SINGLE);
  WINDOW_XY(explain_win::kNotice, 1, 0);
  WINDOW_PUTS(explain_win::kNotice, notice_text(notice), attr::kNotice);
  WINDOW_XY(explain_win::kNotice, 5, 9);
  WINDOW_PUTS(explain_win::kNotice, "<SPACE BAR> CONTINUE : <ESC> EXIT",
              attr::kNormal);
  int c;
  // Other keys are read and dropped, so the result is either kEsc or kSpace.
  do {
    c = keys::character(WINDOW_GETCHE(win::kFrame));
  } while (c != keys::kEsc && c != keys::kSpace);
  CLOSE_WINDOW(explain_win::kNotice, 0);
  return c;
}

}  // namespace explain_mode
