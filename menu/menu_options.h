// The six options of the menu: the letter that starts each, the line shown
// and the program it starts.
#pragma once

namespace menu {

constexpr int kOptionCount = 6;

struct MenuOption {
  char letter;          // lower case, as the letter strings hold it
  const char* line;     // shown from inner column 22 of the menu window
  const char* program;  // the program file's name as the option table keeps it
};

extern const MenuOption kOptions[kOptionCount];

// Inner row of the menu window on which option `option` stands.
constexpr int option_row(int option) {
  return 5 + 2 * option;
}

}  // namespace menu
