// The bytes a terminal sends for a key, from the terminfo entry of its TERM.
#pragma once

#include <string>

namespace e2e {

enum class Key {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kInsert,
  kDelete,
  kEnter,
  kKeypadEnter,
  kEsc,
  kBackspace,
  kTab,
};

// The bytes for key on a terminal of type term (keypad transmit mode, as a
// curses program sets it). An unknown term, or a key its entry lacks, gets
// what xterm sends.
std::string key_bytes(const std::string& term, Key key);

// The key's name as a keyboard labels it ("F1", "Esc", "PgDn").
const char* key_name(Key key);

}  // namespace e2e
