#include "platform/terminal/cell_style.h"

namespace terminal {
namespace {

// Curses colour of each PC colour 0 to 7 (PC order: blue is 1, red is 4).
constexpr short kCursesColour[8] = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                    COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                    COLOR_YELLOW, COLOR_WHITE};

constexpr int kNormal = 7;  // light grey on black

short curses_colour(int pc, Colours colours) {
  short base = kCursesColour[pc & 7];
  return colours == Colours::kSixteen && pc >= 8 ? base + 8 : base;
}

// Pair 0 is fixed to white on black, so it serves attribute 7 and the pair
// number 7 would have had goes to black on black.
short pair_of(int foreground, int background, Colours colours) {
  int number = colours == Colours::kSixteen
                   ? background * 16 + foreground
                   : (background & 7) * 8 + (foreground & 7);
  if (number == kNormal) {
    return 0;
  }
  if (number == 0) {
    return kNormal;
  }
  return static_cast<short>(number);
}

}  // namespace

Colours start_colours() {
  if (!has_colors() || start_color() == ERR) {
    return Colours::kNone;
  }
  Colours colours = Colours::kNone;
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    colours = Colours::kSixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours = Colours::kEight;
  } else {
    return Colours::kNone;
  }
  int count = colours == Colours::kSixteen ? 16 : 8;
  for (int background = 0; background < count; ++background) {
    for (int foreground = 0; foreground < count; ++foreground) {
      short pair = pair_of(foreground, background, colours);
      if (pair != 0) {
        init_pair(pair, curses_colour(foreground, colours),
                  curses_colour(background, colours));
      }
    }
  }
  return colours;
}

CellStyle style_of(uint8_t attribute, Colours colours) {
  int foreground = attribute & 15;
  int background = attribute >> 4;
  CellStyle style = {A_NORMAL, 0, attribute == 0};
  if (colours == Colours::kNone) {
    // Light backgrounds as reverse video, bright foregrounds as bold.
    if ((background & 7) != 0) {
      style.attrs |= A_REVERSE;
    }
    if (foreground >= 8) {
      style.attrs |= A_BOLD;
    }
    return style;
  }
  style.pair = pair_of(foreground, background, colours);
  if (colours == Colours::kEight && foreground >= 8) {
    style.attrs |= A_BOLD;
  }
  return style;
}

}  // namespace terminal
