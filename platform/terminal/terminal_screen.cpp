#include "platform/terminal/terminal_screen.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/terminal/cp437.h"
#include "platform/terminal/terminal_signals.h"

namespace terminal {
namespace {

constexpr char kNotice[] = "Please enlarge the window to 80x25";

bool is_string(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1);
}

// Whether the terminal that TERM names can place the cursor at all.
bool addressable() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return false;
  }
  bool can = is_string(tigetstr("cup"));
  del_curterm(cur_term);
  return can;
}

std::string* expanding = nullptr;

int append_byte(int c) {
  expanding->push_back(static_cast<char>(c));
  return c;
}

// A terminfo string of the current terminal with its padding removed.
std::string expand(const char* name) {
  std::string bytes;
  const char* value = tigetstr(name);
  if (is_string(value)) {
    expanding = &bytes;
    tputs(value, 1, append_byte);
    expanding = nullptr;
  }
  return bytes;
}

void write_all(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote =
        write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) {
      return;
    }
    done += static_cast<size_t>(wrote);
  }
}

}  // namespace

bool TerminalScreen::open() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) ||
      tcgetattr(STDOUT_FILENO, &original_) != 0 || !addressable()) {
    return false;
  }
  // The size the terminal reports wins over LINES and COLUMNS.
  use_tioctl(TRUE);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    return false;
  }
  set_term(screen_);
  active_ = true;
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Keypad transmit mode, so that keys send what the terminfo entry says.
  keypad(stdscr, TRUE);
  // Never cut a screen update short because keys are waiting.
  typeahead(-1);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  colours_ = start_colours();
  set_cursor_visibility(visibility_);
  arm_crash_restore();
  full_ = true;
  return true;
}

bool TerminalScreen::big_enough() const {
  return active_ && LINES >= platform::kRows && COLS >= platform::kCols;
}

void TerminalScreen::add_terminal_keys(KeyDecoder& decoder) const {
  if (!active_) {
    return;
  }
  for (const TerminfoKey& key : terminfo_keys()) {
    const char* bytes = tigetstr(key.capability);
    if (is_string(bytes)) {
      decoder.add(bytes, key.key);
    }
  }
}

void TerminalScreen::present(const uint8_t* cells,
                             int cursor_row,
                             int cursor_col) {
  if (!active_) {
    return;
  }
  if (!big_enough()) {
    draw_notice();
    return;
  }
  for (int i = 0; i < platform::kScreenBytes; i += 2) {
    if (full_ || cells[i] != shown_[i] || cells[i + 1] != shown_[i + 1]) {
      int cell = i / 2;
      draw_cell(cell / platform::kCols, cell % platform::kCols, cells[i],
                cells[i + 1]);
    }
  }
  std::memcpy(shown_, cells, sizeof shown_);
  full_ = false;
  wmove(stdscr, std::clamp(cursor_row, 0, platform::kRows - 1),
        std::clamp(cursor_col, 0, platform::kCols - 1));
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalScreen::draw_cell(int row,
                               int col,
                               uint8_t character,
                               uint8_t attribute) {
  CellStyle style = style_of(attribute, colours_);
  uint8_t code = style.blank ? ' ' : character;
  if (utf8_) {
    wchar_t text[2] = {static_cast<wchar_t>(cp437::to_unicode(code)), 0};
    cchar_t cell;
    setcchar(&cell, text, style.attrs, style.pair, nullptr);
    mvwadd_wch(stdscr, row, col, &cell);
    return;
  }
  char letter = cp437::line_drawing(code);
  chtype glyph = letter != 0
                     ? NCURSES_ACS(letter)
                     : static_cast<unsigned char>(cp437::ascii_fallback(code));
  mvwaddch(stdscr, row, col, glyph | style.attrs | COLOR_PAIR(style.pair));
}

void TerminalScreen::draw_notice() {
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, kNotice, COLS);
  wnoutrefresh(stdscr);
  doupdate();
  // Everything is sent again once the window is large enough.
  full_ = true;
}

void TerminalScreen::resize() {
  if (!active_) {
    return;
  }
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  werase(stdscr);
  clearok(curscr, TRUE);
  full_ = true;
}

void TerminalScreen::set_cursor_visibility(int visibility) {
  visibility_ = visibility;
  if (active_ && curs_set(visibility) == ERR && visibility == 2) {
    curs_set(1);
  }
}

void TerminalScreen::suspend() {
  if (!active_) {
    return;
  }
  def_prog_mode();
  endwin();
}

void TerminalScreen::resume() {
  if (!active_) {
    return;
  }
  reset_prog_mode();
  // The child may have left keypad transmit mode and the cursor changed.
  keypad(stdscr, TRUE);
  set_cursor_visibility(visibility_);
  resize();
}

void TerminalScreen::close(bool blank) {
  if (!active_) {
    return;
  }
  endwin();
  active_ = false;
  tcsetattr(STDOUT_FILENO, TCSADRAIN, &original_);
  clear_crash_restore();
  if (blank) {
    write_all(expand("clear"));
  }
}

void TerminalScreen::arm_crash_restore() {
  std::string bytes =
      expand("sgr0") + expand("cnorm") + expand("rmkx") + expand("rmcup");
  set_crash_restore(STDOUT_FILENO, original_, bytes);
}

}  // namespace terminal
