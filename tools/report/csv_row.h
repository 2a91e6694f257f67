// One CSV record (RFC 4180) for every CSV the report writes, and the cells
// made from the files' text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace report {

// Fields with a comma, a quote or a line break quoted, their quotes
// doubled; the record ends with CR LF.
void write_csv_row(const std::vector<std::string>& fields, std::ostream& out);

// Text from the files (names, folder and file names) as a cell: printable,
// and led by a "'" where it begins as a formula would in a spreadsheet, so
// that it shows as text and is never run. Numbers the tool writes itself (a
// negative discrimination among them) are not passed through here and stay
// numbers.
std::string csv_text(const std::string& text);

// The number with one decimal, as the other CSV figures are written.
std::string csv_decimal(double value);

}  // namespace report
