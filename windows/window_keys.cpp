/*
 * Reads keys for a window that is shown and moves its cursor along with the typing. WINDOW_GETCHE
 * and WINDOW_GETCHX share read_in_window and differ only in the echo; WINDOW_GETS collects a line
 * from the echoing one and keeps its own count of stored characters.
 */
#include "windows/window_keys.h"

#include "platform/platform.h"
#include "windows/fatal.h"
#include "windows/keys.h"
#include "windows/screen.h"
#include "windows/window_table.h"
#include "windows/window_text.h"

int GET_KEY(int mode) {
  if (mode == 0) {
    return platform::get_key();
  }
  return platform::key_waiting() ? 1 : 0;
}

namespace {

enum class Echo { kNone, kEcho };

int read_in_window(int number, const char* context, Echo echo) {
  WINDOW& w = windows[number];
  if (w.shown == 0) {
    FATAL(ERR_NOT_SHOWN, context);
  }
  WINDOW_XY(number, w.cur_row, w.cur_col);
  int key = GET_KEY(0);
  int c = keys::character(key);
  // An extended key has no character, so it goes back without echo or cursor change.
  if (c == 0) {
    return key;
  }
  if (echo == Echo::kEcho) {
    if (c == keys::kBackspace) {
      // At column 0 the cursor stays and the first cell is blanked.
      if (w.cur_col > 0) {
        --w.cur_col;
      }
      WINDOW_XY(number, w.cur_row, w.cur_col);
      SCREEN_PUTCHAR(w.top_row + w.cur_row + 1, w.left_col + w.cur_col + 1, ' ',
                     7);
    } else if (c != keys::kEnter) {
      // With left_col 10 and right_col 20, cur_col 8 writes column 19, the last inside the frame;
      // at 9 the key is returned but not shown.
      if (w.left_col + w.cur_col + 1 < w.right_col) {
        SCREEN_PUTCHAR(w.top_row + w.cur_row + 1, w.left_col + w.cur_col + 1, c,
                       7);
        ++w.cur_col;
      }
    }
  }
  if (w.cur_row < 0) {
    w.cur_row = 0;
  }
  // The last inner row is bottom_row - 1, which is cur_row = bottom_row - top_row - 2.
  if (w.top_row + w.cur_row > w.bottom_row - 2) {
    --w.cur_row;
  }
  WINDOW_XY(number, w.cur_row, w.cur_col);
  return key;
}

}  // namespace

int WINDOW_GETCHE(int number) {
  return read_in_window(number, "WINDOW_GETCHE", Echo::kNone);
}

int WINDOW_GETCHX(int number) {
  return read_in_window(number, "WINDOW_GETCHX", Echo::kEcho);
}

int WINDOW_GETS(int number, char* buffer, size_t size) {
  size_t count = 0;
  for (;;) {
    int key = WINDOW_GETCHX(number);
    int c = keys::character(key);
    if (c == 0) {
      continue;
    }
    if (c == keys::kBackspace) {
      if (count > 0) {
        --count;
      }
    } else if (c == keys::kEnter) {
      if (size > 0) {
        buffer[count] = '\0';
      }
      return keys::kEnter;
    } else if (c == keys::kEsc) {
      EXIT_PROGRAM(EXIT_ENTRY_ESC);
    } else if (count + 1 < size) {
      // One byte stays free for the NUL: size 4 stores three characters.
      buffer[count++] = static_cast<char>(c);
    }
  }
}
