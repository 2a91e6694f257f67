#include <string>

#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

// The last line each viewer's buffer reads.
constexpr int kHelpLast = kHelpLines - 1;
constexpr int kMenuHelpLast = kMenuHelpLines - 1;

}  // namespace

// Each viewer window's inside; zeb_r, zeb_rt and zeb_rx share window 4 of
// the question screens, the menu makes a smaller one, and the Introduction
// has its own.
const HelpLimits kHelpLimits[] = {
    {"zeb_r.hlp", kHelpLast, 20, 72, true},
    {"zeb_rt.hlp", kHelpLast, 20, 72, true},
    {"zeb_rx.hlp", kHelpLast, 20, 72, true},
    {"zeb_rs.hlp", kHelpLast, 21, 75, true},
    {"menu1.hlp", kMenuHelpLast, 19, 65, false},
    {"intro.hlp", kMenuHelpLast, 20, 73, false},
};
const int kHelpLimitCount = sizeof kHelpLimits / sizeof kHelpLimits[0];

namespace {

constexpr int kPages = kHelpPageCount;
// Two bytes of the reader's buffer go to the line end and the terminator, so 75 leaves 73
// characters.
constexpr int kReaderChars = kHelpWidth - 2;
// The rules name these limits in their words.
static_assert(kPages == 9 && kReaderChars == 73);

}  // namespace

void check_help(const std::string& folder,
                const HelpLimits& limits,
                FaultList& faults) {
  TextFile file =
      load_checked(folder, limits.name, LastLineEnd::kRequired, faults);
  if (!file.present) {
    return;
  }
  auto fault = [&](int line, const char* what, const std::string& detail) {
    faults.add(limits.name, line, what, detail);
  };
  for (int i = 1; i <= file.count(); ++i) {
    // The raw size counts here, since the reader takes in every character; the window's limit
    // further down uses visible_length.
    if (static_cast<int>(file.line(i).size()) > kReaderChars) {
      fault(i, rule::kReaderSplits, "");
    }
  }
  int first[kPages], last[kPages];
  for (int p = 0; p < kPages; ++p) {
    // Fields are three columns wide, the nine first lines before the nine last ones: page 2 has
    // its first line at column 7 and its last at column 34.
    if (!read_field(file.line(1), 1 + 3 * p, first[p]) ||
        !read_field(file.line(1), 28 + 3 * p, last[p])) {
      fault(1, rule::kPageTable, "page " + std::to_string(p));
      return;
    }
  }
  // A line that fills the window's width loses its newline.
  int max_width = limits.cols - 1;
  for (int p = 0; p < kPages; ++p) {
    std::string page = "page " + std::to_string(p);
    bool required = p == 0 || (p == 1 && limits.needs_page1);
    // Two zeros mean the page does not exist, which is a fault only for a required one.
    if (first[p] == 0 && last[p] == 0) {
      if (required) {
        fault(1, rule::kPageMissing, page);
      }
      continue;
    }
    if (first[p] < 2) {
      fault(1, rule::kPageStart, page);
      continue;
    }
    if (last[p] < first[p]) {
      fault(1, rule::kPageOrder, page);
      continue;
    }
    if (last[p] > limits.last_line) {
      fault(1, rule::kPagePastBuffer,
            page + " ends on line " + std::to_string(last[p]) + ", last " +
                std::to_string(limits.last_line));
      continue;
    }
    // Keeps the width loop below within the lines the file has.
    if (last[p] > file.count()) {
      fault(1, rule::kPagePastFile, page);
      continue;
    }
    int rows = last[p] - first[p] + 1;
    if (rows > limits.rows) {
      fault(1, rule::kPageRows,
            page + ": " + std::to_string(rows) + " lines, " +
                std::to_string(limits.rows) + " rows");
    }
    for (int i = first[p]; i <= last[p]; ++i) {
      int width = visible_length(file.line(i));
      if (width > max_width) {
        fault(i, rule::kHelpWidth,
              std::to_string(width) + " characters, at most " +
                  std::to_string(max_width));
      }
    }
  }
}

}  // namespace content_check
