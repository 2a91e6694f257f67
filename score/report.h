// The printed score report: the totals and the table by topic, sent to the
// printer as one job of plain text lines.
#pragma once

#include <string>

namespace score {

constexpr const char* kReportTitle = "ZEB READING score report";

// The thirteen rows of the report, each line ended by one line feed.
std::string report_text();

// Shows the "P R I N T I N G" box, checks the printer and, when it is ready,
// prints the report; the box is then removed.
void PRINT_REPORT();

}  // namespace score
