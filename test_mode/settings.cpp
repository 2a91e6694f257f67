/*
 * Supplies the constant table that sets up the shared question layer as the timed test, with its
 * screen texts, key letters, mark columns and the hook that wraps file loading.
 */
#include "test_mode/settings.h"

#include "test_mode/clock.h"
#include "windows/windows.h"

namespace test_mode {

// The bars, brackets, letter keys and mark columns describe the same five positions and must
// change together. Position 2, for example, is 'b' or 'g' in letter_keys and column 14 in
// mark_columns, which falls under B or G in the bar and inside the third bracket pair.
const question::QuestionProgram kTestProgram{
    .sets_text_mode = true,
    .title = " ZEB READING - [Test Mode] ",
    .own_windows =
        {
            {win::kStatus, " SESSION STATUS ", 16, 10, 24, 62, 1},
        },
    .key_line =
        " <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS",
    .bracket_line =
        " [ ]   [ ]   [ ]   [ ]   [ ]  :"
        "                                     \n",
    .step_key_line = nullptr,
    .passage_keys = {.row = 23, .col = 34, .first = "PASSAGE| Line"},
    .help_file = "zeb_r.hlp",
    .help_viewer = {.frame_style = FRAME_REVERSE,
                    .f9_shows_page1 = false,
                    .made_each_time = false},
    .score_fields = kWholeRecord,
    .passage_rule = PassageLoadRule::kWhenDifferent,
    .number_format = "%2d",
    .shows_topic = false,
    .choice_bars = {" SKIP   A     B     C     D",
                    " SKIP   F     G     H     J"},
    .letter_keys = {"sabcd", "sfghj"},
    .mark_columns = {2, 8, 14, 20, 26},  // 6 * position + 2
    .forward_only = false,               // F3 steps back
    // A question file's load time is not the student's.
    .around_load = give_back_time,
    .after_load = {},
    .reads_scores_first = false,
};

}  // namespace test_mode
