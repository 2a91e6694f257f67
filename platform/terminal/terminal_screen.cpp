#include "platform/terminal/terminal_screen.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/terminal/cp437.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/utf8.h"

namespace terminal {
namespace {

constexpr char kNotice[] = "Please enlarge the window to 80x25";

// Fewer blanks than this are written, not erased.
constexpr int kShortestErase = 4;

// DECSCUSR style 3, a blinking underline: the nearest a terminal comes to
// the PC's thin cursor.
constexpr int kThinCursorStyle = 3;

bool is_string(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1);
}

std::string* expanding = nullptr;

int append_byte(int c) {
  expanding->push_back(static_cast<char>(c));
  return c;
}

// A terminfo string with its padding removed; empty when the terminal has
// none.
std::string padded_out(const char* value) {
  std::string bytes;
  if (is_string(value)) {
    expanding = &bytes;
    tputs(value, 1, append_byte);
    expanding = nullptr;
  }
  return bytes;
}

// The terminal's capability of that name, ready to send.
std::string cap(const char* name) {
  return padded_out(tigetstr(name));
}

// A capability with a number filled in; empty when it is missing.
std::string cap(const char* name, int a) {
  const char* value = tigetstr(name);
  return is_string(value) ? padded_out(tiparm(value, a)) : std::string();
}

// The capabilities with numbers, looked up once.
enum Param { kCup, kHpa, kCuf, kCub, kCud, kCuu, kEch, kParamCount };
constexpr const char* kParamNames[kParamCount] = {"cup", "hpa", "cuf", "cub",
                                                  "cud", "cuu", "ech"};
const char* params[kParamCount] = {};

std::string with(Param param, int a) {
  return is_string(params[param]) ? padded_out(tiparm(params[param], a))
                                  : std::string();
}

std::string with(Param param, int a, int b) {
  return is_string(params[param]) ? padded_out(tiparm(params[param], a, b))
                                  : std::string();
}

// The strings the screen sends, read from the description once.
struct Strings {
  std::string clear, sgr0, bold, reverse, smacs, rmacs, smcup, rmcup, smkx,
      rmkx, civis, cnorm, cvvis, cursor_style, cursor_style_end, cub1, cr, cuf1,
      cud1, cuu1, erase_to_end, erase_one;
  bool erase_in_colour = false;  // bce and ech: erasing takes the colours
  bool setaf = false, setf = false;
  bool auto_margin_scrolls = false;  // am without xenl
};
Strings strings;

void load_strings() {
  strings.clear = cap("clear");
  strings.sgr0 = cap("sgr0");
  strings.bold = cap("bold");
  strings.reverse = cap("rev");
  strings.smacs = cap("smacs");
  strings.rmacs = cap("rmacs");
  strings.smcup = cap("smcup");
  strings.rmcup = cap("rmcup");
  strings.smkx = cap("smkx");
  strings.rmkx = cap("rmkx");
  strings.civis = cap("civis");
  strings.cnorm = cap("cnorm");
  strings.cvvis = cap("cvvis");
  strings.cursor_style = cap("Ss", kThinCursorStyle);
  strings.cursor_style_end = cap("Se");
  for (int i = 0; i < kParamCount; ++i) {
    params[i] = tigetstr(kParamNames[i]);
  }
  strings.cub1 = cap("cub1");
  strings.cuf1 = cap("cuf1");
  strings.cud1 = cap("cud1");
  strings.cuu1 = cap("cuu1");
  strings.cr = cap("cr");
  strings.erase_to_end = cap("el");
  strings.erase_one = cap("ech", 1);
  strings.erase_in_colour = tigetflag("bce") > 0 && !strings.erase_one.empty();
  strings.setaf = is_string(tigetstr("setaf")) && is_string(tigetstr("setab"));
  strings.setf = is_string(tigetstr("setf")) && is_string(tigetstr("setb"));
  strings.auto_margin_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
}

// A colour as the terminal's setaf or setb wants it; setf and setb count in
// the PC's order, in which blue is 1 and red 4.
int old_style_colour(int ansi) {
  return swap_colour_order(ansi) | (ansi & 8);
}

// The sequences of the 16 colours, made once.
std::string foregrounds[16];
std::string backgrounds[16];

void load_colours() {
  for (int colour = 0; colour < 16; ++colour) {
    foregrounds[colour] = strings.setaf ? cap("setaf", colour)
                                        : cap("setf", old_style_colour(colour));
    backgrounds[colour] = strings.setaf ? cap("setab", colour)
                                        : cap("setb", old_style_colour(colour));
  }
}

const std::string& foreground_colour(int colour) {
  return foregrounds[colour & 15];
}

const std::string& background_colour(int colour) {
  return backgrounds[colour & 15];
}

void write_all(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote =
        write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return;
    }
    done += static_cast<size_t>(wrote);
  }
}

// Program modes: keys one by one without echo, Enter as CR; the keyboard
// signals stay. Output flow control is off: Ctrl-S would freeze the screen
// while the clock runs on, and hold a save's last drawing until Ctrl-Q. A
// child program gets the terminal's own settings back (see leave_modes).
termios program_modes(const termios& original) {
  termios modes = original;
  modes.c_lflag &= ~(ICANON | ECHO);
  modes.c_lflag |= ISIG;
  modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
  // A line feed only moves down, so it can serve as a cursor move.
  modes.c_oflag &= ~ONLCR;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

bool TerminalScreen::open() {
  refusal_.clear();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) ||
      tcgetattr(STDOUT_FILENO, &original_) != 0) {
    refusal_ =
        "standard input and output are not a terminal; ZEB READING "
        "runs in one";
    return false;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    refusal_ =
        "TERM is not set; ZEB READING needs it to name the terminal, "
        "such as xterm-256color";
    return false;
  }
  // The description is read once, here.
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) {
    refusal_ = std::string("the terminal type '") + term +
               "' is not known here; ZEB READING needs a known one, such as "
               "xterm-256color";
    return false;
  }
  if (!is_string(tigetstr("cup"))) {
    refusal_ = std::string("the terminal type '") + term +
               "' cannot place the cursor; ZEB READING needs one that can, "
               "such as xterm-256color";
    del_curterm(cur_term);
    return false;
  }
  load_strings();
  load_colours();
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  colours_ = strings.setaf || strings.setf
                 ? colours_of(tigetnum("colors"), tigetnum("pairs"))
                 : Colours::kNone;
  line_drawing_.clear();
  const char* acsc = tigetstr("acsc");
  if (is_string(acsc) && !strings.smacs.empty()) {
    for (size_t i = 0; acsc[i] != '\0' && acsc[i + 1] != '\0'; i += 2) {
      line_drawing_[acsc[i]] = acsc[i + 1];
    }
  }
  program_ = program_modes(original_);
  active_ = true;
  resize();
  enter_modes();
  arm_crash_restore();
  return true;
}

std::string TerminalScreen::refusal() const {
  if (!refusal_.empty()) {
    return refusal_;
  }
  if (active_ && !big_enough()) {
    return "this terminal is " + std::to_string(cols_) + "x" +
           std::to_string(rows_) +
           "; ZEB READING needs at least 80 columns and 25 rows";
  }
  return "";
}

bool TerminalScreen::big_enough() const {
  return active_ && rows_ >= platform::kRows && cols_ >= platform::kCols;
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

void TerminalScreen::enter_modes() {
  tcsetattr(STDOUT_FILENO, TCSADRAIN, &program_);
  send_screen_modes();
  flush();
}

void TerminalScreen::send_screen_modes() {
  // Keypad transmit mode, so that keys send what the description says.
  out_ += strings.smcup + strings.smkx;
  modes_pending_ = false;
  set_cursor_visibility(visibility_);
}

void TerminalScreen::leave_modes() {
  // As a shell expects it: the cursor on the last line, in the terminal's
  // own style, plain attributes.
  if (rows_ > 0) {
    out_ += with(kCup, rows_ - 1, 0);
  }
  out_ += strings.sgr0;
  if (line_drawing_on_) {
    out_ += strings.rmacs;
  }
  out_ +=
      strings.cursor_style_end + strings.cnorm + strings.rmkx + strings.rmcup;
  modes_pending_ = false;
  flush();
  forget_terminal_state();
  tcsetattr(STDOUT_FILENO, TCSADRAIN, &original_);
}

void TerminalScreen::forget_terminal_state() {
  full_ = true;
  cursor_known_ = false;
  pen_known_ = false;
  line_drawing_on_ = false;
}

void TerminalScreen::flush() {
  write_all(out_);
  out_.clear();
}

void TerminalScreen::present(const uint8_t* cells,
                             int cursor_row,
                             int cursor_col) {
  if (!active_) {
    return;
  }
  if (modes_pending_) {
    send_screen_modes();
  }
  if (!big_enough()) {
    draw_notice();
    return;
  }
  if (full_) {
    // From a cleared terminal in its own colours; the grid's cells all
    // follow.
    out_ += strings.sgr0 + strings.clear;
    pen_ = Pen();
    pen_known_ = true;
    line_drawing_on_ = false;
    cursor_known_ = true;
    cursor_row_ = 0;
    cursor_col_ = 0;
  }
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kCols;) {
      int i = (row * platform::kCols + col) * 2;
      if (!full_ && cells[i] == shown_[i] && cells[i + 1] == shown_[i + 1]) {
        ++col;
        continue;
      }
      int run = blank_run(cells, row, col);
      if (run > 0) {
        erase(row, col, run, cells[i + 1]);
      } else {
        run = same_run(cells, row, col);
        draw_cells(row, col, run, cells[i], cells[i + 1]);
      }
      std::memcpy(shown_ + i, cells + i, static_cast<size_t>(run) * 2);
      col += run;
    }
  }
  full_ = false;
  move_to(std::clamp(cursor_row, 0, platform::kRows - 1),
          std::clamp(cursor_col, 0, platform::kCols - 1));
  flush();
}

bool TerminalScreen::to_send(const uint8_t* cells, int index) const {
  return full_ || cells[index] != shown_[index] ||
         cells[index + 1] != shown_[index + 1];
}

// How many cells from (row, col) on are to be sent as the same blank in
// the same attribute, when the terminal can erase them at once in that
// attribute's colours and that is shorter; else 0.
int TerminalScreen::blank_run(const uint8_t* cells, int row, int col) const {
  int i = (row * platform::kCols + col) * 2;
  uint8_t attribute = cells[i + 1];
  CellStyle style = style_of(attribute, colours_);
  // Erased cells take the background colour only where the terminal says
  // so (bce), and never reverse video.
  bool erasable = !style.reverse && !style.bold &&
                  (colours_ == Colours::kNone ? !strings.erase_one.empty()
                                              : strings.erase_in_colour);
  if (!erasable || !(cells[i] == ' ' || style.blank)) {
    return 0;
  }
  int run = 0;
  for (int c = col; c < platform::kCols; ++c, ++run) {
    int j = (row * platform::kCols + c) * 2;
    if (!to_send(cells, j) || cells[j + 1] != attribute ||
        !(cells[j] == ' ' || style.blank)) {
      break;
    }
  }
  return run > kShortestErase ? run : 0;
}

// How many cells from (row, col) on are to be sent as the same character in
// the same attribute (at least 1).
int TerminalScreen::same_run(const uint8_t* cells, int row, int col) const {
  int i = (row * platform::kCols + col) * 2;
  int run = 1;
  for (int c = col + 1; c < platform::kCols; ++c, ++run) {
    int j = (row * platform::kCols + c) * 2;
    if (!to_send(cells, j) || cells[j] != cells[i] ||
        cells[j + 1] != cells[i + 1]) {
      break;
    }
  }
  return run;
}

void TerminalScreen::erase(int row, int col, int count, uint8_t attribute) {
  CellStyle style = style_of(attribute, colours_);
  move_to(row, col);
  use_pen({style.foreground, style.background, style.bold, style.reverse});
  if (col + count == cols_ && !strings.erase_to_end.empty()) {
    out_ += strings.erase_to_end;
  } else {
    out_ += with(kEch, count);
  }
}

void TerminalScreen::draw_cells(int row,
                                int col,
                                int count,
                                uint8_t character,
                                uint8_t attribute) {
  // On a terminal whose last cell scrolls the screen when written, that
  // cell is left alone.
  if (strings.auto_margin_scrolls && row == rows_ - 1 && col + count == cols_) {
    --count;
  }
  if (count <= 0) {
    return;
  }
  CellStyle style = style_of(attribute, colours_);
  uint8_t code = style.blank ? ' ' : character;
  move_to(row, col);
  use_pen({style.foreground, style.background, style.bold, style.reverse});
  std::string glyph;
  if (utf8_) {
    use_line_drawing(false);
    utf8::append(glyph, cp437::to_unicode(code));
  } else {
    char letter = cp437::line_drawing(code);
    auto found = letter != 0 ? line_drawing_.find(letter) : line_drawing_.end();
    use_line_drawing(found != line_drawing_.end());
    glyph = found != line_drawing_.end() ? found->second
                                         : cp437::ascii_fallback(code);
  }
  out_ += glyph;
  // Every glyph is sent: the description's rep is not used, as terminals
  // that call themselves xterm often lack it and would drop the cells.
  for (int n = 1; n < count; ++n) {
    out_ += glyph;
  }
  cursor_col_ += count;
  if (cursor_col_ >= cols_) {
    // Past the last column terminals differ: the next move is absolute.
    cursor_known_ = false;
  }
}

void TerminalScreen::use_pen(const Pen& pen) {
  if (pen_known_ && pen.foreground == pen_.foreground &&
      pen.background == pen_.background && pen.bold == pen_.bold &&
      pen.reverse == pen_.reverse) {
    return;
  }
  if (!pen_known_ || (pen_.bold && !pen.bold) ||
      (pen_.reverse && !pen.reverse)) {
    // Only a reset turns attributes off; it takes the colours with them.
    out_ += strings.sgr0;
    pen_ = Pen();
    pen_known_ = true;
    if (line_drawing_on_ && !strings.rmacs.empty()) {
      // Some resets end line drawing, some do not: make sure.
      out_ += strings.rmacs;
      line_drawing_on_ = false;
    }
  }
  if (pen.bold && !pen_.bold) {
    out_ += strings.bold;
  }
  if (pen.reverse && !pen_.reverse) {
    out_ += strings.reverse;
  }
  if (pen.foreground >= 0 && pen.foreground != pen_.foreground) {
    out_ += foreground_colour(pen.foreground);
  }
  if (pen.background >= 0 && pen.background != pen_.background) {
    out_ += background_colour(pen.background);
  }
  pen_ = pen;
}

void TerminalScreen::use_line_drawing(bool on) {
  if (on != line_drawing_on_) {
    out_ += on ? strings.smacs : strings.rmacs;
    line_drawing_on_ = on;
  }
}

// The bytes that take the cursor from its column to col on its row, or
// nothing better than an absolute move when empty.
std::string TerminalScreen::horizontal_move(int col) const {
  if (col == cursor_col_) {
    return "";
  }
  std::string best = with(kHpa, col);
  auto consider = [&best](const std::string& candidate) {
    if (!candidate.empty() &&
        (best.empty() || candidate.size() < best.size())) {
      best = candidate;
    }
  };
  if (col > cursor_col_) {
    int n = col - cursor_col_;
    consider(n == 1 ? strings.cuf1 : with(kCuf, n));
  } else {
    int n = cursor_col_ - col;
    if (!strings.cub1.empty() && n <= 4) {
      std::string steps;
      for (int i = 0; i < n; ++i) {
        steps += strings.cub1;
      }
      consider(steps);
    }
    consider(with(kCub, n));
    std::string forward = col == 1 ? strings.cuf1 : with(kCuf, col);
    if (!strings.cr.empty() && (col == 0 || !forward.empty())) {
      consider(col == 0 ? strings.cr : strings.cr + forward);
    }
  }
  return best;
}

void TerminalScreen::move_to(int row, int col) {
  if (cursor_known_ && row == cursor_row_ && col == cursor_col_) {
    return;
  }
  std::string best = with(kCup, row, col);
  if (cursor_known_) {
    std::string vertical;
    bool possible = true;
    if (row > cursor_row_) {
      int n = row - cursor_row_;
      vertical = n == 1 ? strings.cud1 : with(kCud, n);
    } else if (row < cursor_row_) {
      int n = cursor_row_ - row;
      vertical = n == 1 ? strings.cuu1 : with(kCuu, n);
    }
    if (row != cursor_row_ && vertical.empty()) {
      possible = false;
    }
    std::string horizontal = horizontal_move(col);
    if (col != cursor_col_ && horizontal.empty()) {
      possible = false;
    }
    if (possible && vertical.size() + horizontal.size() < best.size()) {
      best = vertical + horizontal;
    }
  }
  out_ += best;
  cursor_known_ = true;
  cursor_row_ = row;
  cursor_col_ = col;
}

void TerminalScreen::draw_notice() {
  out_ += strings.sgr0 + strings.clear;
  out_.append(kNotice,
              std::min<size_t>(sizeof kNotice - 1,
                               static_cast<size_t>(std::max(cols_, 0))));
  flush();
  // Everything is sent again once the window is large enough.
  forget_terminal_state();
}

void TerminalScreen::resize() {
  if (!active_) {
    return;
  }
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    rows_ = size.ws_row;
    cols_ = size.ws_col;
  } else {
    rows_ = tigetnum("lines");
    cols_ = tigetnum("cols");
  }
  forget_terminal_state();
}

void TerminalScreen::set_cursor_visibility(int visibility) {
  visibility_ = visibility;
  if (!active_) {
    return;
  }
  if (visibility == 0) {
    out_ += strings.civis;
  } else if (visibility == 2 && !strings.cvvis.empty()) {
    out_ += strings.cursor_style_end + strings.cvvis;
  } else {
    // The thin cursor where the terminal can set the cursor's style.
    out_ += strings.cnorm + strings.cursor_style;
  }
  flush();
}

void TerminalScreen::suspend() {
  if (!active_) {
    return;
  }
  leave_modes();
}

void TerminalScreen::resume() {
  if (!active_) {
    return;
  }
  // The program's terminal settings at once, for its key waits; the
  // full-screen modes (the child may have left keypad transmit mode and
  // changed the cursor) only with the first drawing, so that what the child
  // left on the terminal, say an error listing, stays in view until then.
  tcsetattr(STDOUT_FILENO, TCSADRAIN, &program_);
  modes_pending_ = true;
  resize();
}

void TerminalScreen::close(bool blank) {
  if (!active_) {
    return;
  }
  leave_modes();
  active_ = false;
  clear_crash_restore();
  // Keys typed for this program do not go on to the shell.
  tcflush(STDIN_FILENO, TCIFLUSH);
  if (blank) {
    write_all(strings.clear);
  }
}

void TerminalScreen::arm_crash_restore() {
  std::string bytes = strings.sgr0 + strings.rmacs + strings.cursor_style_end +
                      strings.cnorm + strings.rmkx + strings.rmcup;
  set_crash_restore(STDOUT_FILENO, original_, bytes);
}

}  // namespace terminal
