// The windows and scroll region of the passage strip and the full passage
// view as the question programs set them up, for tests of the passage
// screens on the memory backend.
#pragma once

#include "content/passage_file.h"
#include "windows/windows.h"

namespace testing_support {

inline void make_passage_windows() {
  passage_strip = PassageStrip{};
  MAKE_WINDOW(0, "", 0, 0, 24, 78, 0);
  MAKE_WINDOW(7, "", 2, 3, 9, 75, 1);
  MAKE_WINDOW(4, "", 3, 4, 24, 77, 1);
  DISPLAY_WINDOW(0, 1);
  DISPLAY_WINDOW(7, 1);
  scroll_top = 3;
  scroll_left = 4;
  scroll_bottom = 8;
  scroll_right = 74;
}

}  // namespace testing_support
