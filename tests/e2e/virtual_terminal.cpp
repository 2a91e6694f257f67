/*
 * Runs a libvterm emulator behind VirtualTerminal. Bytes passed to feed are parsed by libvterm,
 * which updates its own screen and calls back through the user pointer with replies, cursor
 * changes and bells, which the object stores. cell reads the libvterm screen on demand, and the
 * two row functions are built on it. The constructor registers the object's own address, so the
 * object must stay where it is while the emulator lives.
 */
#include "tests/e2e/virtual_terminal.h"

#include <vterm.h>

#include "platform/terminal/cp437.h"
#include "platform/terminal/utf8.h"

namespace e2e {
namespace {

void output_callback(const char* bytes, size_t size, void* user) {
  static_cast<VirtualTerminal*>(user)->on_output(bytes, size);
}

int settermprop_callback(VTermProp prop, VTermValue* value, void* user) {
  if (prop == VTERM_PROP_CURSORVISIBLE) {
    static_cast<VirtualTerminal*>(user)->on_cursor_visible(value->boolean);
  } else if (prop == VTERM_PROP_CURSORSHAPE) {
    static_cast<VirtualTerminal*>(user)->on_cursor_shape(
        value->number == VTERM_PROP_CURSORSHAPE_UNDERLINE
            ? CursorShape::kUnderline
        : value->number == VTERM_PROP_CURSORSHAPE_BAR_LEFT
            ? CursorShape::kBar
            : CursorShape::kBlock);
  }
  return 1;
}

int bell_callback(void* user) {
  static_cast<VirtualTerminal*>(user)->on_bell();
  return 1;
}

const VTermScreenCallbacks kCallbacks = {
    nullptr,  // damage
    nullptr,  // moverect
    nullptr,  // movecursor
    settermprop_callback,
    bell_callback,
    nullptr,  // resize
    nullptr,  // sb_pushline
    nullptr,  // sb_popline
};

// The default flags are tested first because they sit beside the RGB or indexed bit in type: a
// default foreground must read as the 7 that cell passes, whatever that bit says. A plain RGB
// colour ends as -1.
int colour_index(const VTermColor& colour, int default_index) {
  if ((colour.type & (VTERM_COLOR_DEFAULT_FG | VTERM_COLOR_DEFAULT_BG)) != 0) {
    return default_index;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    return colour.indexed.idx;
  }
  return -1;
}

}  // namespace

std::string utf8(char32_t ch) {
  std::string out;
  utf8::append(out, ch);
  return out;
}

VirtualTerminal::VirtualTerminal(int rows, int cols, bool alternate_screen)
    : vt_(vterm_new(rows, cols)), rows_(rows), cols_(cols) {
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, output_callback, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  // libvterm 0.1.4 crashes on input without this reset.
  vterm_screen_reset(screen_, 1);
  vterm_screen_enable_altscreen(screen_, alternate_screen ? 1 : 0);
}

VirtualTerminal::~VirtualTerminal() {
  vterm_free(vt_);
}

void VirtualTerminal::feed(const char* bytes, size_t size) {
  vterm_input_write(vt_, bytes, size);
}

std::string VirtualTerminal::take_replies() {
  std::string replies;
  // The swap empties the store, so a second call without new replies returns an empty string.
  replies.swap(replies_);
  return replies;
}

void VirtualTerminal::resize(int rows, int cols) {
  // These bound the checks in cell and the loops over a row, so they have to change together with
  // libvterm's size.
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vt_, rows, cols);
}

Cell VirtualTerminal::cell(int row, int col) const {
  Cell cell;
  VTermScreenCell raw;
  // The range is checked before libvterm is asked: on 80 columns, column 80 gives the default
  // blank cell, 7 on 0.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_ ||
      !vterm_screen_get_cell(screen_, VTermPos{row, col}, &raw)) {
    return cell;
  }
  // Only the first code point of a cell is kept; combining marks after it are dropped.
  cell.ch = raw.chars[0] == 0 ? U' ' : static_cast<char32_t>(raw.chars[0]);
  cell.cp437 = cp437::from_unicode(cell.ch);
  cell.fg = colour_index(raw.fg, 7);
  cell.bg = colour_index(raw.bg, 0);
  cell.bold = raw.attrs.bold;
  cell.underline = raw.attrs.underline != 0;
  cell.blink = raw.attrs.blink;
  cell.reverse = raw.attrs.reverse;
  return cell;
}

std::string VirtualTerminal::row_text(int row) const {
  std::string text;
  for (int col = 0; col < cols_; ++col) {
    text += utf8(cell(row, col).ch);
  }
  return text;
}

std::string VirtualTerminal::row_cp437(int row) const {
  std::string text;
  for (int col = 0; col < cols_; ++col) {
    int code = cell(row, col).cp437;
    text += static_cast<char>(code < 0 ? '?' : code);
  }
  return text;
}

Position VirtualTerminal::cursor() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return {pos.row, pos.col};
}

}  // namespace e2e
