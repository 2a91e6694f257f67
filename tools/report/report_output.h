// The report in its three formats: aligned text for an 80-column terminal,
// CSV (RFC 4180) for a spreadsheet, and one JSON document.
#pragma once

#include <ostream>
#include <vector>

#include "tools/report/class_reader.h"
#include "tools/report/item_analysis.h"

namespace report {

// One block per attempt, then the class's figures.
void write_attempts_table(const ClassRead& read, std::ostream& out);
// A header row, then one row per attempt.
void write_attempts_csv(const ClassRead& read, std::ostream& out);
void write_attempts_json(const ClassRead& read, std::ostream& out);

// One row per question.
void write_items_table(const ItemAnalysis& items, std::ostream& out);
void write_items_csv(const ItemAnalysis& items, std::ostream& out);
void write_items_json(const ItemAnalysis& items, std::ostream& out);

}  // namespace report
