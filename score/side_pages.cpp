/*
 * Shows a full-screen text page over the score screen and handles its keys until it is closed.
 * Each row of kPages ties a request to its window, key, text function and key line, so draw and
 * show_side_page need no code of their own for either page. The windows must be made before a page
 * is shown.
 */
#include "score/side_pages.h"

#include <sstream>

#include "score/screen.h"
#include "windows/windows.h"

namespace score {
namespace {

constexpr int kSkillWindow = 5;
constexpr int kPacingWindow = 6;
constexpr int kTextAttr = attr::kValue;
constexpr int kKeyAttr = attr::kLabel;
// The framed window has 23 rows inside, 0 to 22, so page text gets rows 0 to 21 and the keys the
// last one.
constexpr int kKeyRow = 22;

struct SidePage {
  int request;
  int window;
  int scan_code;
  std::string (*text)();
  const char* keys;
};

// page_for picks by position, so the skills page must stay first and the pacing page second.
const SidePage kPages[] = {
    {.request = kSkillsRequested,
     .window = kSkillWindow,
     .scan_code = keys::kF3,
     .text = skill_page_text,
     .keys = "<F3> or <ESC> BACK :  <F4> PACING"},
    {.request = kPacingRequested,
     .window = kPacingWindow,
     .scan_code = keys::kF4,
     .text = pacing_page_text,
     .keys = "<F4> or <ESC> BACK :  <F3> SKILLS"},
};

const SidePage& page_for(int request) {
  return request == kPacingRequested ? kPages[1] : kPages[0];
}

void draw(const SidePage& page) {
  DISPLAY_WINDOW(page.window, FRAME_SINGLE);
  CLEAR_WINDOW(page.window);
  std::istringstream lines(page.text());
  std::string line;
  // Blank lines in the text keep their row, and text beyond row 21 is dropped so that it cannot
  // run into the key line.
  for (int row = 0; row < kKeyRow && std::getline(lines, line); ++row) {
    WINDOW_XY(page.window, row, 0);
    // File text (tag words, reasons) is shown as it stands.
    WINDOW_PUTS_PLAIN(page.window, line.c_str(), kTextAttr);
  }
  WINDOW_XY(page.window, kKeyRow, 0);
  WINDOW_PUTS(page.window, page.keys, kKeyAttr);
}

}  // namespace

void make_side_windows() {
  MAKE_WINDOW(kSkillWindow, " SCORE BY SKILL ", 0, 0, 24, 78, 1);
  MAKE_WINDOW(kPacingWindow, " PACING ", 0, 0, 24, 78, 1);
}

void show_side_page(int request) {
  const SidePage* page = &page_for(request);
  draw(*page);
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    // A key that types a character gets scan code 0 here, so it cannot match a page's function
    // key.
    int scan = keys::character(key) == 0 ? keys::scan_code(key) : 0;
    if (keys::character(key) == keys::kEsc || scan == page->scan_code) {
      CLOSE_WINDOW(page->window, 0);
      return;
    }
    for (const SidePage& other : kPages) {
      if (&other != page && scan == other.scan_code) {
        // The open page is closed before the other is drawn, so only one at a time covers the
        // score screen. The loop cannot switch straight back, as the two pages have different scan
        // codes.
        CLOSE_WINDOW(page->window, 0);
        page = &other;
        draw(*page);
      }
    }
  }
}

}  // namespace score
