// A content file as the checker sees it: its lines without line ends, after
// the checks that every content file must pass (ASCII, CR LF, closed colour
// marks).
#pragma once

#include <string>
#include <vector>

#include "tools/content_check/fault.h"

namespace content_check {

struct TextFile {
  std::string name;
  bool present = false;
  std::vector<std::string> lines;  // file line i at index i - 1
  bool last_line_ended = true;

  int count() const { return static_cast<int>(lines.size()); }
  // File line i (from 1); empty outside the file.
  const std::string& line(int i) const;
};

enum class LastLineEnd { kRequired, kForbidden };

TextFile load_checked(const std::string& folder,
                      const std::string& name,
                      LastLineEnd last_line_end,
                      FaultList& faults);

// Characters that take a column: the colour marks { } @ take none.
int visible_length(const std::string& line);
bool marks_closed(const std::string& line);
// The first character that takes a column, or 0.
char first_visible(const std::string& line);

// A three-column field at a 1-based column, right-aligned with one or two
// digits ("  7", " 12"). False when the field is not written that way.
bool read_field(const std::string& line, int column, int& value);

}  // namespace content_check
