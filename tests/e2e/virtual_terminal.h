// A terminal emulator in memory (libvterm): the bytes a program writes go in,
// and the screen can be read back cell by cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct VTerm;
struct VTermScreen;

namespace e2e {

// One cell as the terminal shows it.
struct Cell {
  char32_t ch = U' ';  // U+0020 for an erased cell
  int cp437 = 32;      // the CP437 code whose glyph this is, -1 if none
  int fg = 7;          // palette index; the default colours read as 7 on 0
  int bg = 0;          // -1 for a colour given as RGB
  bool bold = false;
  bool underline = false;
  bool blink = false;
  bool reverse = false;
};

struct Position {
  int row;
  int col;
  bool operator==(const Position& other) const {
    return row == other.row && col == other.col;
  }
};

enum class CursorShape { kBlock, kUnderline, kBar };

class VirtualTerminal {
 public:
  // With alternate_screen, the terminal keeps a separate full-screen
  // buffer, as xterm does (smcup/rmcup switch to it and back).
  VirtualTerminal(int rows, int cols, bool alternate_screen = false);
  ~VirtualTerminal();
  VirtualTerminal(const VirtualTerminal&) = delete;
  VirtualTerminal& operator=(const VirtualTerminal&) = delete;

  // Output of the program.
  void feed(const char* bytes, size_t size);
  // What the terminal answers to the program's queries, taken once.
  std::string take_replies();
  void resize(int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  Cell cell(int row, int col) const;
  // A row as UTF-8 text, and as CP437 bytes (a glyph outside CP437 as '?').
  std::string row_text(int row) const;
  std::string row_cp437(int row) const;
  Position cursor() const;
  bool cursor_visible() const { return cursor_visible_; }
  // As the program last set it (DECSCUSR); a block at first.
  CursorShape cursor_shape() const { return cursor_shape_; }
  // How often the bell (a BEL byte) sounded.
  int bells() const { return bells_; }

  // Called by libvterm.
  void on_output(const char* bytes, size_t size) {
    replies_.append(bytes, size);
  }
  void on_cursor_visible(bool visible) { cursor_visible_ = visible; }
  void on_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }
  void on_bell() { ++bells_; }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
  int rows_;
  int cols_;
  std::string replies_;
  bool cursor_visible_ = true;
  CursorShape cursor_shape_ = CursorShape::kBlock;
  int bells_ = 0;
};

// The UTF-8 bytes of one character.
std::string utf8(char32_t ch);

}  // namespace e2e
