// The curses session on the program's terminal: starting and ending it,
// handing it to a child program, and presenting the 25x80 cell grid.
#pragma once

#include <termios.h>

#include <cstdint>

#include "platform/platform.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/key_decoder.h"

namespace terminal {

class TerminalScreen {
 public:
  // Starts curses on standard input and output; false when the terminal
  // cannot be driven (not a terminal, TERM unset, unknown or without cursor
  // addressing).
  bool open();
  bool active() const { return active_; }
  bool has_colour() const { return colours_ != Colours::kNone; }
  bool big_enough() const;

  // Teaches the decoder the key sequences of this terminal's description.
  void add_terminal_keys(KeyDecoder& decoder) const;

  // Sends the cells that changed since the last call (all of them after a
  // resize or a return from a child) and places the cursor.
  void present(const uint8_t* cells, int cursor_row, int cursor_col);
  // Takes the terminal's new size after SIGWINCH.
  void resize();
  // 0 hidden, 1 normal (thin where the terminal can), 2 very visible.
  void set_cursor_visibility(int visibility);

  // Hands the terminal to a child program, and takes its modes back without
  // drawing: the next present sends every cell.
  void suspend();
  void resume();

  // Ends curses and restores the terminal's settings. With blank, the
  // terminal is left cleared with the cursor at the top, for plain output.
  void close(bool blank);

 private:
  void draw_cell(int row, int col, uint8_t character, uint8_t attribute);
  void draw_notice();
  void arm_crash_restore();

  SCREEN* screen_ = nullptr;
  bool active_ = false;
  bool utf8_ = false;
  Colours colours_ = Colours::kNone;
  bool full_ = true;
  int visibility_ = 1;
  termios original_ = {};
  uint8_t shown_[platform::kScreenBytes] = {};
};

}  // namespace terminal
