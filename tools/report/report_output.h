// The report in its three formats: aligned text for an 80-column terminal,
// CSV (RFC 4180) for a spreadsheet, and one JSON document.
#pragma once

#include <ostream>
#include <vector>

#include "tools/report/class_reader.h"
#include "tools/report/item_analysis.h"

namespace report {

// Each takes the reads of the tests, one read per test in test order, and
// says each attempt's test.

// For each test, one block per attempt, then the class's figures.
void write_attempts_table(const std::vector<ClassRead>& reads,
                          std::ostream& out);
// A header row, then one row per attempt.
void write_attempts_csv(const std::vector<ClassRead>& reads, std::ostream& out);
void write_attempts_json(const std::vector<ClassRead>& reads,
                         std::ostream& out);

// One row per question, for each test apart.
void write_items_table(const std::vector<ItemAnalysis>& tests,
                       std::ostream& out);
void write_items_csv(const std::vector<ItemAnalysis>& tests, std::ostream& out);
// One test: its document; several: {"tests": [one document per test]}.
void write_items_json(const std::vector<ItemAnalysis>& tests,
                      std::ostream& out);

}  // namespace report
