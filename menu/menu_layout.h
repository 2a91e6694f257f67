// What the menu offers for each progress status: the status text, the
// options marked as available and the letters that select them.
#pragma once

#include "menu/menu_options.h"

namespace menu {

struct MenuLayout {
  const char* status_text;
  const char* letters;     // the k-th letter selects the k-th available option
  int count;               // available options
  int rows[kOptionCount];  // inner row of each available option
  int options[kOptionCount];  // option index of each available option
};

// The layout of a status read from the score file. A status that no program
// writes gets a blank text and options A and F, so that the student can
// still read the introduction or start afresh.
MenuLayout layout_for_status(int status);

}  // namespace menu
