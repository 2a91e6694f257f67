// Golden screens: the memory screen drawn as text (each CP437 code as its
// glyph) and as a map of attributes (one letter per cell), compared with
// literals a test draws the same way. On a mismatch the failure shows the
// expected and the actual rows side by side, differing rows marked.
//
// The attribute letters, foreground on black, dark and bright:
//   k black    b blue    g green    c cyan    r red    m magenta  y brown
//   ' ' light grey (the normal attribute, so a plain row is blank)
//   K dark grey  B blue  G green    C cyan    R red    M magenta  Y yellow
//   W white
//   # reverse video (black on light grey)
// A test names any other attribute in an extra legend; a cell whose
// attribute has no letter shows '?' and fails, with its value in the report.
//
// Trailing blanks of a row (in either drawing) are not significant: a
// region's rows are always complete, so a row is equal exactly when its
// trimmed lines are. A code 0 cell shows as U+2400, so that it is never
// taken for a space.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/memory_backend.h"
#include "platform/platform.h"

namespace testing_support {

// Rows top to bottom and columns left to right of the screen, inclusive.
struct Region {
  int top = 0;
  int bottom = platform::kRows - 1;
  int left = 0;
  int right = platform::kCols - 1;
};

// Whole rows first to last.
inline Region rows(int first, int last) {
  return Region{.top = first, .bottom = last};
}

// Attribute value to letter, beside (or instead of) the standard ones.
using AttrLegend = std::map<int, char>;

// A screen's cells: the live memory screen, or a copy of it (kScreenBytes of
// character and attribute, as a Slept holds). A copy of another size has no
// cells, and every comparison with it fails.
class ScreenCells {
 public:
  // Implicit, so that a test passes its screen or a copy as it stands.
  ScreenCells(const platform::MemoryBackend&)
      : bytes_(platform::screen_base()), whole_(true) {}
  ScreenCells(const std::string& copy)
      : bytes_(reinterpret_cast<const uint8_t*>(copy.data())),
        whole_(copy.size() == static_cast<size_t>(platform::kScreenBytes)) {}
  bool whole() const { return whole_; }
  int char_at(int row, int col) const {
    return bytes_[(row * platform::kCols + col) * 2];
  }
  int attr_at(int row, int col) const {
    return bytes_[(row * platform::kCols + col) * 2 + 1];
  }

 private:
  const uint8_t* bytes_;
  bool whole_;
};

// The region as the text drawing: one line per row, trailing blanks off
// (empty for a copy without cells).
std::string screen_text(const ScreenCells& cells, Region region = {});
// The region as the attribute drawing.
std::string screen_attrs(const ScreenCells& cells,
                         Region region = {},
                         const AttrLegend& extra = {});

// The region's characters equal the text drawing. A literal may start with
// a line end (after R"( ) and end with one; both are dropped.
::testing::AssertionResult screen_text_is(const ScreenCells& cells,
                                          std::string_view text,
                                          Region region = {});
// The region's characters and attributes equal the two drawings.
::testing::AssertionResult screen_is(const ScreenCells& cells,
                                     std::string_view text,
                                     std::string_view attrs,
                                     Region region = {},
                                     const AttrLegend& extra = {});

}  // namespace testing_support
