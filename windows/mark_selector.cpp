/*
 * Moves an "X" over a set of window cells until a key settles the result. After each key
 * SELECT_MARK blanks the marked cell, then either returns or works out a new position and draws
 * the mark there.
 */
#include "windows/mark_selector.h"

#include <cctype>

#include "windows/keys.h"
#include "windows/terms.h"
#include "windows/window_keys.h"
#include "windows/window_text.h"

namespace {

void put_mark(const MarkSelector& s, int pos, const char* mark, int attribute) {
  if (pos == s.kept) {
    return;
  }
  // One row entry serves all positions; with more than one, each position needs its own.
  int row = s.rows.size() > 1 ? s.rows[pos] : s.rows[0];
  WINDOW_XY(s.window, row, s.cols[pos]);
  WINDOW_PUTS(s.window, mark, attribute);
}

const SelectorKey* key_of(const MarkSelector& s, int scan) {
  for (const SelectorKey& k : s.keys) {
    if (k.scan == scan) {
      return &k;
    }
  }
  return nullptr;
}

}  // namespace

int SELECT_MARK(const MarkSelector& s, int start) {
  const int count = static_cast<int>(s.cols.size());
  int pos = start;
  put_mark(s, pos, "X", attr::kCyan);
  for (;;) {
    if (s.wait_for_key && !s.wait_for_key()) {
      return kStepQuit;
    }
    int key = WINDOW_GETCHE(s.window);
    put_mark(s, pos, " ", attr::kNormal);
    int c = keys::character(key);
    if (c != 0) {
      // CHAR_POS counts from 1, so with letters "abc" a typed B gives 2 and returns position 1.
      int k = CHAR_POS(s.letters, std::tolower(c));
      if (k != 0) {
        return k - 1;
      }
      if (c == keys::kEnter) {
        return pos;
      }
      if (c == keys::kEsc && s.esc_quits) {
        return kStepQuit;
      }
      if (c == keys::kSpace) {
        ++pos;
      }
    } else if (const SelectorKey* k = key_of(s, keys::scan_code(key))) {
      if (k->action) {
        k->action();
      }
      if (k->result != SelectorKey::kKeepSelecting) {
        return k->result;
      }
      pos += k->move;
    }
    // Adding count corrects a negative remainder: with 4 positions, -1 becomes 3 and 4 becomes 0.
    pos = (pos % count + count) % count;
    put_mark(s, pos, "X", attr::kCyan);
  }
}
