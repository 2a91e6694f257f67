// The passage windows as the question programs make them, and passages of
// numbered lines: file line i reads "text i" after the heading.
#pragma once

#include <string>
#include <vector>

#include "content/passage_file.h"
#include "tests/support/passage_windows.h"
#include "tests/unit/content_files/content_test.h"

namespace content_test {

inline std::string passage_text(const std::string& heading, int text_lines) {
  std::vector<std::string> lines{heading};
  for (const std::string& line : numbered("text", 2, text_lines)) {
    lines.push_back(line);
  }
  return join(lines);
}

class PassageTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    testing_support::make_passage_windows();
  }

  void load(const std::string& heading, int text_lines) {
    dir.write("p.p1", passage_text(heading, text_lines));
    PAR_FILE(buffer, "p.p1");
  }

  // The text in row r of the strip / the full view, blanks trimmed.
  std::string strip_row(int r) const {
    return trimmed(screen.text_at(3 + r, 4, 71));
  }
  std::string view_row(int r) const {
    return trimmed(screen.text_at(4 + r, 5, 72));
  }

  static std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) {
      text.pop_back();
    }
    return text;
  }

  PassageBuffer buffer;
};

}  // namespace content_test
