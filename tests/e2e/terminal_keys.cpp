/*
 * Maps each key to the bytes a terminal type sends for it, by laying the strings of a terminfo
 * entry over xterm's sequences. load builds a complete table for one terminal name, and key_bytes
 * caches it in a function-local map, so later lookups for that name skip terminfo. key_name reads
 * the same static rows and needs no terminal.
 */
#include "tests/e2e/terminal_keys.h"

#include <map>

// term.h defines macros with common names; it stays last and in this file.
#include <curses.h>
#include <term.h>

namespace e2e {
namespace {

struct KeyInfo {
  Key key;
  const char* name;
  const char* capability;  // nullptr: the same bytes on every terminal
  const char* xterm;
};

constexpr KeyInfo kKeys[] = {
    {Key::kF1, "F1", "kf1", "\033OP"},
    {Key::kF2, "F2", "kf2", "\033OQ"},
    {Key::kF3, "F3", "kf3", "\033OR"},
    {Key::kF4, "F4", "kf4", "\033OS"},
    {Key::kF5, "F5", "kf5", "\033[15~"},
    {Key::kF6, "F6", "kf6", "\033[17~"},
    {Key::kF7, "F7", "kf7", "\033[18~"},
    {Key::kF8, "F8", "kf8", "\033[19~"},
    {Key::kF9, "F9", "kf9", "\033[20~"},
    {Key::kF10, "F10", "kf10", "\033[21~"},
    {Key::kUp, "Up", "kcuu1", "\033OA"},
    {Key::kDown, "Down", "kcud1", "\033OB"},
    {Key::kLeft, "Left", "kcub1", "\033OD"},
    {Key::kRight, "Right", "kcuf1", "\033OC"},
    {Key::kHome, "Home", "khome", "\033OH"},
    {Key::kEnd, "End", "kend", "\033OF"},
    {Key::kPgUp, "PgUp", "kpp", "\033[5~"},
    {Key::kPgDn, "PgDn", "knp", "\033[6~"},
    {Key::kInsert, "Insert", "kich1", "\033[2~"},
    {Key::kDelete, "Delete", "kdch1", "\033[3~"},
    {Key::kEnter, "Enter", nullptr, "\r"},
    {Key::kKeypadEnter, "KeypadEnter", "kent", "\033OM"},
    {Key::kEsc, "Esc", nullptr, "\033"},
    {Key::kBackspace, "Backspace", "kbs", "\177"},
    {Key::kTab, "Tab", nullptr, "\t"},
};

using KeyTable = std::map<Key, std::string>;

KeyTable load(const std::string& term) {
  KeyTable table;
  for (const KeyInfo& info : kKeys) {
    // Every key gets its xterm bytes first, so a table is complete even after the early return
    // below; the at() in key_bytes relies on that.
    table[info.key] = info.xterm;
  }
  int error = 0;
  // With an error pointer passed, setupterm returns a failure instead of printing a message and
  // ending the process.
  if (term.empty() || setupterm(term.c_str(), -1, &error) != OK) {
    return table;
  }
  for (const KeyInfo& info : kKeys) {
    if (info.capability == nullptr) {
      continue;
    }
    const char* value = tigetstr(info.capability);
    // tigetstr gives null for an absent capability and -1 for a name that is no string capability;
    // both keep the xterm bytes.
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) {
      table[info.key] = value;
    }
  }
  // The table holds copies as std::string, so the entry that the tigetstr pointers lead into can
  // go.
  del_curterm(cur_term);
  return table;
}

}  // namespace

const char* key_name(Key key) {
  for (const KeyInfo& info : kKeys) {
    if (info.key == key) {
      return info.name;
    }
  }
  return "?";
}

std::string key_bytes(const std::string& term, Key key) {
  static std::map<std::string, KeyTable> tables;
  auto found = tables.find(term);
  if (found == tables.end()) {
    found = tables.emplace(term, load(term)).first;
  }
  return found->second.at(key);
}

}  // namespace e2e
