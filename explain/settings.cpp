#include "explain/settings.h"

#include "explain/explanation.h"
#include "question/sitting.h"
#include "windows/windows.h"

namespace explain_mode {

const question::QuestionProgram kExplainProgram{
    .sets_text_mode = false,
    .title = " ZEB READING - [Explanation Mode] ",
    .own_windows =
        {
            {explain_win::kChoices, " MY CHOICE | BEST ANSWER ", 20, 24, 22, 53,
             1},
            {explain_win::kNotice, " SESSION STATUS ", 17, 10, 24, 62, 1},
            {explain_win::kOptions, " OPTION SELECTION ", 10, 18, 24, 59, 1},
            {explain_win::kCover, "", 1, 1, 23, 77, 0},
        },
    .key_line = "  <ESC> OPTIONS :  <F1> HELP :",
    .bracket_line = nullptr,  // there are no brackets
    .step_key_line =
        " <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  "
        "<F5> EXPLANATION :  <F6> CHOICES\n",
    .passage_keys = {.row = 24, .col = 32, .first = "PASSAGE| Line"},
    .help_file = "zeb_rx.hlp",
    .help_viewer = {.frame_style = FRAME_REVERSE,
                    .f9_shows_page1 = false,
                    .made_each_time = false},
    // The answers alone.
    .score_fields = {.line = {nullptr, nullptr, nullptr, nullptr},
                     .answers = true},
    .passage_rule = PassageLoadRule::kWhenPositiveDifferent,
    .number_format = " %2d ",
    .shows_topic = true,
    // No choice bar: the answers are not taken here.
    .choice_bars = {"", ""},
    .letter_keys = {"", ""},
    .mark_columns = {},
    .forward_only = false,
    .around_load = {},  // question files load as they are
    // Line 2, which no record uses, becomes the explanation of a question
    // skipped or never answered.
    .after_load =
        [] {
          question::sitting.questions->set_line(kSkippedLine, kSkippedText);
        },
    .reads_scores_first = true,
};

}  // namespace explain_mode
