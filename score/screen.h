// The score screen in window 0: the totals, the table by topic and the keys.
#pragma once

namespace score {

// What SHOW_ANALYSIS returns when the student asks for the printed report.
constexpr int kPrintRequested = 99;

// Rows 0 to 5: the student line and the four totals; drawn once.
void show_totals();

// Draws the topic table and the key line, then waits: Esc ends the program,
// F9 returns kPrintRequested, F3 and F4 the side pages' requests
// (side_pages.h), every other key is ignored.
int SHOW_ANALYSIS();

}  // namespace score
