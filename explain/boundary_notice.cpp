#include "explain/boundary_notice.h"

#include "windows/windows.h"

namespace explain_mode {
namespace {

constexpr int kNoticeWindow = 3;

const char* notice_text(int notice) {
  return notice == kNoticeFirstQuestion ? "                 -FIRST QUESTION- "
                                        : "                 -LAST QUESTION-  ";
}

}  // namespace

int BOUNDARY_NOTICE(int notice) {
  DISPLAY_WINDOW(kNoticeWindow, FRAME_SINGLE);
  WINDOW_XY(kNoticeWindow, 1, 0);
  WINDOW_PUTS(kNoticeWindow, notice_text(notice), 12);
  WINDOW_XY(kNoticeWindow, 5, 9);
  WINDOW_PUTS(kNoticeWindow, "<SPACE BAR> CONTINUE : <ESC> EXIT", 7);
  int c;
  do {
    c = keys::character(WINDOW_GETCHE(0));
  } while (c != keys::kEsc && c != keys::kSpace);
  CLOSE_WINDOW(kNoticeWindow, 0);
  return c;
}

}  // namespace explain_mode
