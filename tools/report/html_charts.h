// The SVG charts of the HTML report, drawn from aggregates: a histogram of
// totals, the items' facility against discrimination, each question's
// choices as a stacked bar, and a student's totals over attempts.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tools/report/item_analysis.h"

namespace report {

// Each chart's ids (its title's, its patterns') begin with `scope`, so that
// the charts of several tests share a page: "" for a single test.

// Attempts per total 0 to 40, with the mean and median marked.
void write_totals_histogram(const std::array<int, 41>& counts,
                            double mean,
                            double median,
                            const std::string& scope,
                            std::ostream& out);

// Whether an item is one to look at, and why ("" when not).
std::string item_flag(const ItemFigures& item, int attempts, int group_size);

// Facility across, discrimination up; flagged items as squares.
void write_item_scatter(const ItemAnalysis& items,
                        const std::string& scope,
                        std::ostream& out);

// One bar per question: the share of each choice and of no choice, the key
// outlined and named.
void write_choice_bars(const ItemAnalysis& items,
                       const std::string& scope,
                       std::ostream& out);

// A small line of totals (0 to 40) over attempts, oldest first.
void write_trend(const std::vector<int>& totals, std::ostream& out);

}  // namespace report
