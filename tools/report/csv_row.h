// One CSV record (RFC 4180) for the skill and pacing reports.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace report {

// Fields with a comma, a quote or a line break quoted, their quotes
// doubled; the record ends with CR LF.
void write_csv_row(const std::vector<std::string>& fields, std::ostream& out);

// The number with one decimal, as the other CSV figures are written.
std::string csv_decimal(double value);

}  // namespace report
