/*
 * Turns a region of screen cells into lines of text and lines of attribute letters, and compares
 * them with a test's literal drawings. Both sides pass through the same right trim before they
 * meet, and a screen copy or region that cannot be read is turned away before a cell is touched.
 * Comparisons add their differing rows to a shared report, which becomes the failure message.
 */
#include "tests/support/golden_screen.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "platform/terminal/cp437.h"
#include "platform/terminal/utf8.h"

namespace testing_support {
namespace {

constexpr char kUnknown = '?';
constexpr char32_t kNulGlyph = 0x2400;

const AttrLegend& standard_legend() {
  static const AttrLegend legend = {
      {0, 'k'},  {1, 'b'},  {2, 'g'},  {3, 'c'},  {4, 'r'},   {5, 'm'},
      {6, 'y'},  {7, ' '},  {8, 'K'},  {9, 'B'},  {10, 'G'},  {11, 'C'},
      {12, 'R'}, {13, 'M'}, {14, 'Y'}, {15, 'W'}, {112, '#'},
  };
  return legend;
}

// The test's own legend is asked first, so an entry there replaces the standard letter of the same
// attribute.
char letter_of(int attribute, const AttrLegend& extra) {
  auto own = extra.find(attribute);
  if (own != extra.end()) {
    return own->second;
  }
  auto standard = standard_legend().find(attribute);
  return standard != standard_legend().end() ? standard->second : kUnknown;
}

std::string trim_right(std::string line) {
  // On a blank or empty line the search gives npos, and npos + 1 wraps to 0, so the whole line is
  // erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The glyphs of a UTF-8 line: what it takes on a terminal.
size_t width_of(const std::string& line) {
  // Bytes of the form 10xxxxxx continue a glyph and are not counted. The glyph for code 0, U+2400,
  // is the three bytes E2 90 80 and so counts as one.
  return static_cast<size_t>(std::count_if(
      line.begin(), line.end(),
      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Drops at most one line end at each side, so further blank lines in a literal count as rows. An
// empty drawing still gives one empty line, which matches a blank one-row region.
std::vector<std::string> lines_of(std::string_view drawing) {
  if (!drawing.empty() && drawing.front() == '\n') {
    drawing.remove_prefix(1);
  }
  if (!drawing.empty() && drawing.back() == '\n') {
    drawing.remove_suffix(1);
  }
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = drawing.find('\n', start);
    // For the last line end is npos; the length is then far too large and substr cuts it at the
    // drawing's end. With "a\nb" the first pass takes "a" and sets start to 2, the second takes
    // "b" and returns.
    lines.push_back(
        trim_right(std::string(drawing.substr(start, end - start))));
    if (end == std::string_view::npos) {
      return lines;
    }
    start = end + 1;
  }
}

std::string text_row(const ScreenCells& cells, int row, const Region& region) {
  std::string line;
  for (int col = region.left; col <= region.right; ++col) {
    int code = cells.char_at(row, col);
    utf8::append(line, code == 0
                           ? kNulGlyph
                           : cp437::to_unicode(static_cast<uint8_t>(code)));
  }
  return trim_right(line);
}

std::string attr_row(const ScreenCells& cells,
                     int row,
                     const Region& region,
                     const AttrLegend& extra) {
  std::string line;
  for (int col = region.left; col <= region.right; ++col) {
    // Attribute 7 is drawn as a space, so the trim below also removes a row's trailing normal
    // cells, as it does in the literal.
    line += letter_of(cells.attr_at(row, col), extra);
  }
  return trim_right(line);
}

std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

// The bounds are inclusive: top equal to bottom is one row, and bottom must stay below kRows.
bool valid(const Region& r) {
  return r.top >= 0 && r.top <= r.bottom && r.bottom < platform::kRows &&
         r.left >= 0 && r.left <= r.right && r.right < platform::kCols;
}

// Pads by glyphs, not bytes, to keep the report's columns aligned. A line already wider than the
// column is left whole, and the test keeps the unsigned subtraction from wrapping.
std::string padded(const std::string& line, size_t width) {
  size_t used = width_of(line);
  return line + std::string(used < width ? width - used : 0, ' ');
}

// One drawing's comparison: the rows side by side, "!" before each row that
// differs. Returns whether all rows are equal.
bool compare_drawing(const char* what,
                     const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual,
                     const Region& region,
                     std::ostringstream& report) {
  size_t rows = std::max(expected.size(), actual.size());
  // Vector equality covers the number of rows too, so a drawing with a row too few differs even
  // where the screen's row is blank.
  bool equal = expected == actual;
  if (equal) {
    return true;
  }
  size_t width = static_cast<size_t>(region.right - region.left + 1);
  report << "\n"
         << what << " (\"!\" marks a differing row):\n"
         << "      " << padded("expected", width) << " | actual\n";
  for (size_t i = 0; i < rows; ++i) {
    // The shorter side is filled with this marker, so a missing row can be told from a blank one.
    const std::string e = i < expected.size() ? expected[i] : "<no row>";
    const std::string a = i < actual.size() ? actual[i] : "<no row>";
    char row_number[8];
    // Numbers are the screen's own rows: in a region with top 5, the third line is shown as row 7.
    std::snprintf(row_number, sizeof row_number, "%2d",
                  region.top + static_cast<int>(i));
    report << (e == a ? "  " : "! ") << row_number << "  " << padded(e, width)
           << " | " << a << "\n";
  }
  return false;
}

// The cells whose attribute has no letter, for the report.
std::string unknown_attributes(const ScreenCells& cells,
                               const Region& region,
                               const AttrLegend& extra) {
  std::set<int> values;
  std::string first_cells;
  for (int row = region.top; row <= region.bottom; ++row) {
    for (int col = region.left; col <= region.right; ++col) {
      int attribute = cells.attr_at(row, col);
      // Insert reports true only for a new value, so each attribute is listed once, at its first
      // cell in reading order. The letter itself is tested, so a legend that maps an attribute to
      // "?" leaves it unknown.
      if (letter_of(attribute, extra) == kUnknown &&
          values.insert(attribute).second) {
        first_cells += " " + std::to_string(attribute) + " (first at row " +
                       std::to_string(row) + ", column " + std::to_string(col) +
                       ")";
      }
    }
  }
  return first_cells.empty()
             ? ""
             : "\nattributes without a letter (\"?\"):" + first_cells + "\n";
}

std::vector<std::string> actual_text(const ScreenCells& cells,
                                     const Region& region) {
  std::vector<std::string> lines;
  for (int row = region.top; row <= region.bottom; ++row) {
    lines.push_back(text_row(cells, row, region));
  }
  return lines;
}

std::vector<std::string> actual_attrs(const ScreenCells& cells,
                                      const Region& region,
                                      const AttrLegend& extra) {
  std::vector<std::string> lines;
  for (int row = region.top; row <= region.bottom; ++row) {
    lines.push_back(attr_row(cells, row, region, extra));
  }
  return lines;
}

std::string region_name(const Region& r) {
  return "rows " + std::to_string(r.top) + " to " + std::to_string(r.bottom) +
         ", columns " + std::to_string(r.left) + " to " +
         std::to_string(r.right);
}

}  // namespace

std::string screen_text(const ScreenCells& cells, Region region) {
  // The checks come before any cell is read, since reading a short copy or a position off the
  // screen would run past the bytes. An empty string is the answer for both cases.
  return cells.whole() && valid(region) ? join(actual_text(cells, region)) : "";
}

std::string screen_attrs(const ScreenCells& cells,
                         Region region,
                         const AttrLegend& extra) {
  return cells.whole() && valid(region)
             ? join(actual_attrs(cells, region, extra))
             : "";
}

namespace {

// Why the cells and the region cannot be compared; empty when they can.
std::string unusable(const ScreenCells& cells, Region region) {
  // Wholeness is tested first; the caller gets one reason even when the region is wrong as well.
  if (!cells.whole()) {
    return "a copy of the screen that is not kScreenBytes long";
  }
  if (!valid(region)) {
    return "no such region: " + region_name(region);
  }
  return "";
}

}  // namespace

::testing::AssertionResult screen_text_is(const ScreenCells& cells,
                                          std::string_view text,
                                          Region region) {
  if (std::string why = unusable(cells, region); !why.empty()) {
    return ::testing::AssertionFailure() << why;
  }
  std::ostringstream report;
  if (compare_drawing("text", lines_of(text), actual_text(cells, region),
                      region, report)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the screen's " << region_name(region) << " differ" << report.str();
}

::testing::AssertionResult screen_is(const ScreenCells& cells,
                                     std::string_view text,
                                     std::string_view attrs,
                                     Region region,
                                     const AttrLegend& extra) {
  if (std::string why = unusable(cells, region); !why.empty()) {
    return ::testing::AssertionFailure() << why;
  }
  std::ostringstream report;
  // Both comparisons run before the verdict, so a single failure shows text and attribute
  // differences together. Joining the calls with && would skip the attributes whenever the text
  // differs.
  bool text_equal = compare_drawing("text", lines_of(text),
                                    actual_text(cells, region), region, report);
  bool attrs_equal =
      compare_drawing("attributes", lines_of(attrs),
                      actual_attrs(cells, region, extra), region, report);
  // A cell without a letter fails even where the drawing has "?" too.
  const std::string unknown = unknown_attributes(cells, region, extra);
  if (text_equal && attrs_equal && unknown.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the screen's " << region_name(region)
                                       << " differ" << report.str() << unknown;
}

}  // namespace testing_support
