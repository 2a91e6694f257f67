#include "intro/intro.h"

#include "windows/windows.h"

namespace intro {
namespace {

constexpr int kMaxPages = 9;
constexpr int kKeyLineRow = 22;
constexpr const char* kKeyLine = " <ESC> EXIT :  <PgUp> PREVIOUS PAGE";
constexpr const char* kNextKeys = " :  <SPACE BAR> or <PgDn> NEXT PAGE";

void show_page(const HelpBuffer& pages, int page, bool last) {
  CLEAR_WINDOW(win::kFrame);
  write_help_page(pages, page, 0);
  mark_state = 0;  // a page that leaves a mark open must not colour the keys
  WINDOW_XY(win::kFrame, kKeyLineRow, 0);
  WINDOW_PUTS(win::kFrame, kKeyLine, attr::kLabel);
  if (!last) {
    WINDOW_PUTS(win::kFrame, kNextKeys, attr::kLabel);
  }
}

}  // namespace

int page_count(const HelpBuffer& pages) {
  int count = 0;
  while (count < kMaxPages && help_page_first(pages, count) != 0) {
    ++count;
  }
  return count;
}

void show_pages(const HelpBuffer& pages) {
  // An empty page table still shows one (blank) page and the keys.
  int last = page_count(pages) - 1;
  if (last < 0) {
    last = 0;
  }
  int page = 0;
  show_page(pages, page, page == last);
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    int c = keys::character(key);
    int next = page;
    if (c == keys::kEsc) {
      return;
    }
    if (c == keys::kSpace || (c == 0 && keys::scan_code(key) == keys::kPgDn)) {
      // The last page stays: its own text says that only PgUp and Esc act.
      next = page < last ? page + 1 : page;
    } else if (c == 0 && keys::scan_code(key) == keys::kPgUp) {
      next = page > 0 ? page - 1 : page;
    }
    if (next != page) {
      page = next;
      show_page(pages, page, page == last);
    }
  }
}

void run() {
  start_program();
  HelpBuffer pages(kMenuHelpLines);
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  MAKE_WINDOW(win::kFrame, " ZEB READING - [Introduction] ", 0, 0, 24, 78, 1);
  HELP_FILE(pages, kIntroFile);
  DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
  show_pages(pages);
  CLOSE_WINDOW(win::kFrame, 1);
  CLEAR_SCREEN();
  EXIT_PROGRAM(EXIT_NORMAL);
}

}  // namespace intro
