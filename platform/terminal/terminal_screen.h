// The program's terminal in full-screen mode: starting and ending it, handing
// it to a child program, and presenting the 25x80 cell grid. The terminal's
// description (terminfo) says which bytes do what; the screen sends only the
// cells that changed, with the shortest cursor moves and attribute changes
// it knows, and keeps the attribute from one update to the next.
#pragma once

#include <termios.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/key_decoder.h"

namespace terminal {

class TerminalScreen {
 public:
  // Starts full-screen mode on standard input and output; false when the
  // terminal cannot be driven (not a terminal, TERM unset, unknown or
  // without cursor addressing), and refusal() then says why.
  bool open();
  bool active() const { return active_; }
  bool has_colour() const { return colours_ != Colours::kNone; }
  bool big_enough() const;
  // Why the terminal cannot show the program and what it needs, in one
  // plain line (without the program's name), or empty.
  std::string refusal() const;

  // Teaches the decoder the key sequences of this terminal's description.
  void add_terminal_keys(KeyDecoder& decoder) const;

  // Sends the cells that changed since the last call (all of them after a
  // resize or a return from a child) and places the cursor.
  void present(const uint8_t* cells, int cursor_row, int cursor_col);
  // Takes the terminal's size after SIGWINCH (or after anything else wrote
  // to the terminal): the next present sends every cell.
  void resize();
  // 0 hidden, 1 normal (thin where the terminal can), 2 very visible.
  void set_cursor_visibility(int visibility);

  // Hands the terminal to a child program, and takes it back without
  // drawing: the next present sends every cell.
  void suspend();
  void resume();

  // Ends full-screen mode and restores the terminal's settings. With blank,
  // the terminal is left cleared with the cursor at the top, for plain
  // output.
  void close(bool blank);

 private:
  struct Pen {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool reverse = false;
  };

  void enter_modes();
  void send_screen_modes();
  void leave_modes();
  bool to_send(const uint8_t* cells, int index) const;
  int blank_run(const uint8_t* cells, int row, int col) const;
  int same_run(const uint8_t* cells, int row, int col) const;
  void erase(int row, int col, int count, uint8_t attribute);
  void draw_cells(int row,
                  int col,
                  int count,
                  uint8_t character,
                  uint8_t attribute);
  void draw_notice();
  void forget_terminal_state();
  void move_to(int row, int col);
  std::string horizontal_move(int col) const;
  void use_pen(const Pen& pen);
  void use_line_drawing(bool on);
  void flush();
  void arm_crash_restore();

  bool active_ = false;
  bool utf8_ = false;
  Colours colours_ = Colours::kNone;
  int rows_ = 0;
  int cols_ = 0;
  int visibility_ = 1;
  termios original_ = {};
  termios program_ = {};
  std::string refusal_;
  std::map<char, char> line_drawing_;  // VT100 letter -> this terminal's

  // What the terminal shows now, as far as this program knows.
  bool full_ = true;
  // Back from a child: the full-screen modes wait for the first drawing.
  bool modes_pending_ = false;
  bool cursor_known_ = false;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool pen_known_ = false;
  Pen pen_;
  bool line_drawing_on_ = false;
  uint8_t shown_[platform::kScreenBytes] = {};
  std::string out_;
};

}  // namespace terminal
