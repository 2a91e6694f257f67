/*
 * Holds the frame of the HTML page, the escaping of text, and one general section that shows rows
 * as both a bar chart and a table. Output goes straight to the stream, so calls must nest in
 * order: page start, then sections each opened and closed, then page end. Text reaches the page
 * through html_text, while ids are written as given and must already be plain. write_row_section
 * opens and closes its own section and draws the same rows twice, with the table carrying the
 * numbers that the bars stand for.
 */
#include "tools/report/html_page.h"

#include <algorithm>
#include <cstdio>

#include "tools/report/report_text.h"

namespace report {
namespace {

// Style for the screen and for paper: charts and table rows are not cut
// across pages, and the width fits both A4 and Letter (the narrower, A4,
// leaves 186 mm inside margins of 12 mm). Marks are told apart by pattern,
// shape and label, never by colour alone. On screen a section is laid out
// only when it comes into view, so that a class of thousands opens at once.
constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { font-family: sans-serif; color: #111; background: #fff;
  max-width: 62em; margin: 1.5em auto; padding: 0 1em; line-height: 1.35; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.25em; border-bottom: 2px solid #333; margin-top: 1.8em; }
h2.test { font-size: 1.45em; border-bottom: 4px double #333; }
figure { margin: 0.8em 0; break-inside: avoid; page-break-inside: avoid; }
figcaption { font-size: 0.9em; margin-top: 0.3em; }
svg { display: block; max-width: 100%; height: auto; }
svg text { font-family: sans-serif; fill: #111; }
table { border-collapse: collapse; margin: 0.6em 0 1em; font-size: 0.9em; }
caption { text-align: left; font-weight: bold; padding: 0.2em 0; }
th, td { border: 1px solid #888; padding: 0.15em 0.5em; text-align: right;
  vertical-align: top; }
th { background: #eee; }
.text { text-align: left; }
.flag { font-weight: bold; }
.key { font-weight: bold; text-decoration: underline; }
.figures { display: flex; flex-wrap: wrap; gap: 0 2em; }
dl.summary { display: grid; grid-template-columns: max-content auto;
  gap: 0.1em 1em; }
dl.summary dt { font-weight: bold; }
dl.summary dd { margin: 0; }
@media screen {
  section { content-visibility: auto; contain-intrinsic-size: auto 40em; }
}
@page { margin: 12mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  h2 { break-after: avoid; page-break-after: avoid; }
  tr { break-inside: avoid; page-break-inside: avoid; }
  thead { display: table-header-group; }
  svg { max-width: 180mm; }
}
)";

constexpr int kLabelWidth = 240;  // "Integration of knowledge and ideas"
constexpr int kBarLength = 380;
// Bars are 18 high and reference ticks reach 3 beyond them on both sides, 24 in all, so 26 keeps
// the ticks of neighbouring rows apart.
constexpr int kRowHeight = 26;

}  // namespace

// Makes bytes fit for both element text and quoted attributes, and keeps the result valid UTF-8
// whatever comes in. Each pass handles one character, and every branch must move i forward or the
// loop would not end.
std::string html_text(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + 16);
  for (size_t i = 0; i < bytes.size();) {
    unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      switch (byte) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&#39;";
          break;
        default:
          // Control characters, tab and line breaks among them, show as a question mark.
          out += byte < 32 || byte == 127 ? '?' : static_cast<char>(byte);
      }
      ++i;
      continue;
    }
    size_t length = utf8_length(bytes, i);
    // Only the one bad byte is replaced and reading resumes at the next, so good text after it
    // survives: A, 0xFF, B keeps both letters.
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD, as the JSON report shows it
      ++i;
    } else if (length == 2 && byte == 0xC2 &&
               static_cast<unsigned char>(bytes[i + 1]) < 0xA0) {
      // C1 controls are the two-byte forms C2 80 to C2 9F; C2 A0, the no-break space, passes
      // through unchanged.
      out += '?';  // a C1 control
      i += 2;
    } else {
      out.append(bytes, i, length);
      i += length;
    }
  }
  return out;
}

// The pattern must take exactly one double, and it must be the program's own, as the result is not
// escaped. Text beyond 63 characters is cut.
std::string html_number(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Leaves main, body and html open for write_page_end to close. The title is escaped, but the style
// goes in raw, since entities are not decoded inside a style element.
void write_page_start(const std::string& title, std::ostream& out) {
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
         "charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, "
         "initial-scale=1\">\n<title>"
      << html_text(title) << "</title>\n<style>" << kStyle
      << "</style>\n</head>\n<body>\n<main>\n";
}

void write_page_end(std::ostream& out) {
  out << "</main>\n</body>\n</html>\n";
}

// The id is used for the section and, with -heading, for its title, so it must be unique on the
// page.
void write_section_start(const std::string& id,
                         const std::string& title,
                         std::ostream& out) {
  out << "<section id=\"" << id << "\" aria-labelledby=\"" << id
      << "-heading\">\n<h2 id=\"" << id << "-heading\">" << html_text(title)
      << "</h2>\n";
}

void write_section_end(std::ostream& out) {
  out << "</section>\n";
}

void write_row_section(const RowSection& section, std::ostream& out) {
  // Nothing at all is written, not even the heading, so callers can pass a section that found no
  // data.
  if (section.rows.empty()) {
    return;
  }
  write_section_start(section.id, section.title, out);
  if (!section.note.empty()) {
    out << "<p>" << html_text(section.note) << "</p>\n";
  }
  const int width = kLabelWidth + kBarLength + 90;
  const int height = kRowHeight * static_cast<int>(section.rows.size()) + 30;
  // A missing scale becomes 1, so that x_of does not divide by zero.
  double scale = section.scale_max > 0 ? section.scale_max : 1;
  auto x_of = [&](double value) {
    // Values outside the scale are held at its ends, so a bar cannot leave the plot, while its
    // text still shows the real figure. On a scale of 100, 75 ends at 240 + 285 = 525.
    return kLabelWidth +
           std::min(std::max(value, 0.0), scale) / scale * kBarLength;
  };
  out << "<figure>\n<svg width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" role=\"img\" aria-labelledby=\"" << section.id
      << "-chart\">\n<title id=\"" << section.id << "-chart\">"
      << html_text(section.title) << ": " << html_text(section.value_heading)
      << " per row, as bars; the numbers are in the table below</title>\n";
  // The scale: a line at each quarter, labelled.
  for (int q = 0; q <= 4; ++q) {
    double x = kLabelWidth + kBarLength * q / 4.0;
    out << "<line x1=\"" << x << "\" y1=\"4\" x2=\"" << x << "\" y2=\""
        << height - 22 << "\" stroke=\"#bbb\" stroke-dasharray=\"2 3\"/>"
        << "<text x=\"" << x << "\" y=\"" << height - 8
        << "\" font-size=\"11\" text-anchor=\"middle\">"
        << html_number("%g", scale * q / 4) << html_text(section.unit)
        << "</text>\n";
  }
  for (size_t r = 0; r < section.rows.size(); ++r) {
    const ChartRow& row = section.rows[r];
    int y = 6 + kRowHeight * static_cast<int>(r);
    double end = x_of(row.value);
    out << "<text x=\"" << kLabelWidth - 6 << "\" y=\"" << y + 15
        << "\" font-size=\"12\" text-anchor=\"end\">" << html_text(row.label)
        << "</text><rect x=\"" << kLabelWidth << "\" y=\"" << y << "\" width=\""
        << end - kLabelWidth << "\" height=\"18\" fill=\"#555\"/><text x=\""
        << end + 4 << "\" y=\"" << y + 14 << "\" font-size=\"12\">"
        << html_text(row.value_text) << "</text>\n";
    if (row.has_reference) {
      // The reference as a thick tick across the bar, clear without colour.
      double x = x_of(row.reference);
      out << "<line x1=\"" << x << "\" y1=\"" << y - 3 << "\" x2=\"" << x
          << "\" y2=\"" << y + 21
          << "\" stroke=\"#000\" stroke-width=\"3\"/>\n";
    }
  }
  out << "</svg>\n";
  // One row with a reference is enough to give the table the column and the figure its caption.
  bool references =
      std::any_of(section.rows.begin(), section.rows.end(),
                  [](const ChartRow& r) { return r.has_reference; });
  if (references) {
    out << "<figcaption>Bars: " << html_text(section.value_heading)
        << ". Black tick: " << html_text(section.reference_heading)
        << ".</figcaption>\n";
  }
  out << "</figure>\n<table id=\"" << section.id << "-table\">\n<caption>"
      << html_text(section.title) << "</caption>\n<thead><tr><th scope=\"col\" "
      << "class=\"text\">" << html_text(section.label_heading)
      << "</th><th scope=\"col\">" << html_text(section.value_heading)
      << "</th>";
  if (references) {
    out << "<th scope=\"col\">" << html_text(section.reference_heading)
        << "</th>";
  }
  for (const std::string& heading : section.extra_headings) {
    out << "<th scope=\"col\">" << html_text(heading) << "</th>";
  }
  out << "</tr></thead>\n<tbody>\n";
  for (const ChartRow& row : section.rows) {
    out << "<tr><th scope=\"row\" class=\"text\">" << html_text(row.label)
        << "</th><td>" << html_text(row.value_text) << "</td>";
    // Tests the whole section and not the row, so that a row without a reference still gets a cell
    // and later columns stay under their headings.
    if (references) {
      out << "<td>" << html_text(row.reference_text) << "</td>";
    }
    // The cells carry no names, so each row must list them in the order and number of
    // extra_headings.
    for (const std::string& cell : row.cells) {
      out << "<td>" << html_text(cell) << "</td>";
    }
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n";
  write_section_end(out);
}

}  // namespace report
