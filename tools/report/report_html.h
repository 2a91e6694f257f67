// The class report as one self-contained HTML page: each section a chart
// drawn in SVG with its numbers in a table, no script, nothing fetched.
#pragma once

#include <ostream>
#include <vector>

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

// The page of one test.
void write_html_page(const ClassRead& read,
                     const HtmlOptions& options,
                     std::ostream& out);

// One test's read with the sections from beside its files.
struct HtmlTest {
  const ClassRead* read = nullptr;
  HtmlExtras extras;
};

// The page of the tests read: with one, the page above; with several, one
// group of sections per test, headed "Test N", whose ids are led by
// "test-N-", so that no two tests' figures mix.
void write_html_page(const std::vector<HtmlTest>& tests,
                     bool history,
                     std::ostream& out);

}  // namespace report
