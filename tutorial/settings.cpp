/*
 * Holds the constant table that fits the shared question layer to the tutorial: its texts, keys,
 * windows and rules for loading and moving on.
 */
#include "tutorial/settings.h"

#include <iterator>

#include "windows/windows.h"

namespace tutorial {

// Designated initializers must follow the order of the struct's fields. The bracket line, choice
// bars and kMarkColumns belong together: the gap of the first bracket pair and the letter A are
// both in column 2, the next in column 9.
const question::QuestionProgram kTutorialProgram{
    .sets_text_mode = false,  // the video mode is left as it is
    .title = " ZEB READING - [Tutorial Mode] ",
    .own_windows =
        {
            {win::kStatus, " SESSION STATUS ", 13, 10, 24, 62, 1},
        },
    .key_line = "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS ",
    .bracket_line =
        " [ ]    [ ]    [ ]    [ ] :"
        "                                               \n",
    .step_key_line = nullptr,
    .passage_keys = {.row = 24, .col = 41, .first = ":  PASSAGE| Line"},
    .help_file = "zeb_rt.hlp",
    .help_viewer = {.frame_style = FRAME_REVERSE,
                    .f9_shows_page1 = true,
                    .made_each_time = false},
    .score_fields = kWholeRecord,
    .passage_rule = PassageLoadRule::kWhenPositiveDifferent,
    .number_format = " %2d ",
    .shows_topic = true,
    .choice_bars = {"  A      B      C      D", "  F      G      H      J"},
    .letter_keys = {"abcd", "fghj"},
    .mark_columns = {std::begin(kMarkColumns), std::end(kMarkColumns)},
    .forward_only = true,
    .around_load = {},  // question files load as they are
    .after_load = {},
    .reads_scores_first = false,
};

}  // namespace tutorial
