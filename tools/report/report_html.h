// The class report as one self-contained HTML page: each section a chart
// drawn in SVG with its numbers in a table, no script, nothing fetched.
#pragma once

#include <ostream>

#include "tools/report/class_reader.h"
#include "tools/report/html_page.h"

namespace report {

// Sections that come from data beside the score files: per skill after the
// topics, per passage's time at the end. A section without rows is left
// out.
struct HtmlExtras {
  RowSection skills;
  RowSection pacing;
};

struct HtmlOptions {
  bool history = false;  // the students' totals over attempts are drawn
  HtmlExtras extras;
};

void write_html_page(const ClassRead& read,
                     const HtmlOptions& options,
                     std::ostream& out);

}  // namespace report
