/*
 * Runs the score program: it makes the windows, reads the files into the shared state, shows the
 * first help page, then tallies the answers and serves requests. SHOW_ANALYSIS supplies each
 * request, and the loop prints the report or opens a side page before asking again. The loop has
 * no exit of its own; Esc on the score screen ends the program from inside SHOW_ANALYSIS.
 */
#include "score/zeb_rs.h"

#include <memory>

#include "content/help_file.h"
#include "content/score_routines.h"
#include "formats/analysis_file.h"
#include "formats/score_file.h"
#include "score/report.h"
#include "score/screen.h"
#include "score/side_pages.h"
#include "score/state.h"
#include "windows/windows.h"

namespace score {
namespace {

constexpr const char* kHelpFileName = "zeb_rs.hlp";
constexpr HelpViewer kScoreHelpViewer{.frame_style = FRAME_SINGLE,
                                      .f9_shows_page1 = true,
                                      .made_each_time = false};
// Line 2's seconds apart, line 3's as the seconds left, and the answers.
constexpr ScoreFields kScoreFields{
    .line = {&ScoreRecord::seconds_line2, &ScoreRecord::seconds_left, nullptr,
             nullptr},
    .answers = true};

std::unique_ptr<HelpBuffer> help;

void make_windows() {
  MAKE_WINDOW(win::kFrame, " ZEB READING - [Score & Analysis] ", 0, 0, 24, 78,
              1);
  MAKE_WINDOW(win::kHelp, "", 1, 1, 23, 77, 1);
  MAKE_WINDOW(win::kPrinter, "", 19, 25, 23, 55, 1);
  make_side_windows();
}

}  // namespace

// Drops every other key until Space is pressed.
void PRINTER_WAIT() {
  while (keys::character(WINDOW_GETCHE(win::kFrame)) != keys::kSpace) {
  }
}

void run() {
  start_program();
  // Set before the request loop, so it is in place by the first time the student asks for a
  // printout.
  set_printer_wait(PRINTER_WAIT);
  tally = Tally{};
  record = ScoreRecord{};
  for (int16_t& slot : analysis) {
    slot = 0;
  }
  // HelpBuffer's allocation failure is FATAL 4 with "MAIN".
  help = std::make_unique<HelpBuffer>();
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  make_windows();
  DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
  HELP_FILE(*help, kHelpFileName);
  READ_SCORES(record, kScoreFields);
  READ_ANALYSIS(analysis);
  // The side pages' files never end the program: each page tells what it
  // could not read.
  skills = SkillTable{};
  skill_read = read_skill_file(kSkillFileName, skills);
  times = read_time_file(kTimeFileName);
  SHOW_HELP_PAGE(*help, 0, kScoreHelpViewer);

  // Needs both the student's answers and the analysis slots, so it comes after the two reads, and
  // before show_totals, which prints its counts.
  tally = score_answers(record.answers, analysis);
  show_totals();
  for (;;) {
    // Draws the table and keys again after each request but not the totals, so the printer box and
    // side pages must leave rows 0 to 5 as they found them.
    int request = SHOW_ANALYSIS();
    if (request == kPrintRequested) {
      PRINT_REPORT();
    } else if (request == kSkillsRequested || request == kPacingRequested) {
      show_side_page(request);
    }
  }
}

}  // namespace score
