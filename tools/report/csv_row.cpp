/*
 * Turns lists of strings into CSV records: cells from file text go through csv_text first, and
 * write_csv_row then quotes each field where needed.
 */
#include "tools/report/csv_row.h"

#include <cstdio>

#include "tools/report/report_text.h"

namespace report {
namespace {

std::string field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

}  // namespace

void write_csv_row(const std::vector<std::string>& fields, std::ostream& out) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      out << ',';
    }
    out << field(fields[i]);
  }
  out << "\r\n";
}

std::string csv_text(const std::string& text) {
  std::string shown = printable(text);
  // Tested after printable, as the first character shown is what a spreadsheet reads: =1+2 becomes
  // '=1+2, and empty text stays empty.
  if (!shown.empty() &&
      std::string("=+-@\t\r").find(shown[0]) != std::string::npos) {
    return "'" + shown;
  }
  return shown;
}

std::string csv_decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace report
