/*
 * Writes the key hints, then leaves the choice itself to SELECT_MARK, which gets the available
 * rows, their letters and the extra keys in one MarkSelector.
 */
#include "menu/menu_select.h"

#include "windows/windows.h"

namespace menu {
namespace {

constexpr int kMarkColumn = 24;  // inside the brackets

// The menu makes window 4 for the page and releases it again.
constexpr HelpViewer kMenuHelpViewer{.frame_style = FRAME_SINGLE,
                                     .f9_shows_page1 = false,
                                     .made_each_time = true};

}  // namespace

void MENU_HELP(const HelpBuffer& help) {
  SHOW_HELP_PAGE(help, 0, kMenuHelpViewer);
}

int MENU_SELECT(int key_row, const HelpBuffer& help, const MenuLayout& layout) {
  WINDOW_XY(win::kFrame, key_row + 1, 0);
  WINDOW_PUTS(win::kFrame, "                              \n", attr::kNormal);
  WINDOW_PUTS(win::kFrame, " <ESC> EXIT :  <F1> HELP      \n", attr::kNormal);
  MarkSelector s;
  s.window = win::kFrame;
  // Rows, columns and letters run in parallel, one entry per available option. The result is
  // therefore an index into layout.options: with letters "acef", selection 1 means option 2, C.
  s.rows.assign(layout.rows, layout.rows + layout.count);
  s.cols.assign(layout.count, kMarkColumn);
  s.letters = layout.letters;
  s.keys = {{keys::kF1, [&help] { MENU_HELP(help); }},
            {keys::kUp, {}, -1},
            {keys::kDown, {}, +1}};
  return SELECT_MARK(s, 0);
}

}  // namespace menu
