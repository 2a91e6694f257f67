// The pieces of the HTML report: text made safe for the page, the page's
// frame and style, and the section of labelled rows that topics, skills and
// pacing share (a bar chart with its table).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace report {

// Bytes from the files as page text: markup characters escaped, bytes that
// are not UTF-8 as U+FFFD, control characters as "?".
std::string html_text(const std::string& bytes);

// A number with the printf pattern, for the page.
std::string html_number(const char* pattern, double value);

// The document up to the opening of <main>, and from its end.
void write_page_start(const std::string& title, std::ostream& out);
void write_page_end(std::ostream& out);

// One row of a bar section: a value on the section's scale, and where the
// section has one, a reference drawn as a mark across the bar (the even pace
// beside the class's time, say).
struct ChartRow {
  std::string label;  // page text, escaped by the renderer
  double value = 0;
  std::string value_text;  // the value as the table shows it
  bool has_reference = false;
  double reference = 0;
  std::string reference_text;
  std::vector<std::string> cells;  // more table cells after the value
};

// A section of labelled rows: per topic, per skill, per passage. Rows are
// drawn in the order given.
struct RowSection {
  std::string id;     // the section's id in the page
  std::string title;  // its heading
  std::string note;   // a sentence under the heading
  std::string label_heading;
  std::string value_heading;
  std::string reference_heading;            // with rows that have references
  std::vector<std::string> extra_headings;  // for the rows' cells
  double scale_max = 100;
  std::string unit;  // after the numbers on the scale, "%" or " min"
  std::vector<ChartRow> rows;
};

// The section, its chart and its table; nothing at all when it has no rows,
// so that a section whose data is missing is left out of the page.
void write_row_section(const RowSection& section, std::ostream& out);

// The opening of a section with its heading, and its close.
void write_section_start(const std::string& id,
                         const std::string& title,
                         std::ostream& out);
void write_section_end(std::ostream& out);

}  // namespace report
