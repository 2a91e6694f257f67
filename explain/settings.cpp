#include "explain/settings.h"

#include "explain/explanation.h"
#include "question/sitting.h"
#include "windows/windows.h"

namespace explain_mode {

const question::QuestionProgram kExplainProgram{
    false,
    {
        {win::kFrame, " ZEB READING - [Explanation Mode] ", 0, 0, 24, 78, 0},
        {win::kQuestion, "", 10, 2, 22, 76, 0},
        {win::kStrip, "", 2, 3, 9, 75, 1},
        {explain_win::kChoices, " MY CHOICE | BEST ANSWER ", 20, 24, 22, 53, 1},
        {win::kHelp, "", 3, 4, 24, 77, 1},
        {explain_win::kNotice, " SESSION STATUS ", 17, 10, 24, 62, 1},
        {explain_win::kOptions, " OPTION SELECTION ", 10, 18, 24, 59, 1},
        {explain_win::kCover, "", 1, 1, 23, 77, 0},
    },
    "  <ESC> OPTIONS :  <F1> HELP :",
    // Window 0 row 22 holds the step keys; there are no brackets.
    " <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  <F5> EXPLANATION :  <F6> "
    "CHOICES\n",
    {24, 32, "PASSAGE| Line"},
    "zeb_rx.hlp",
    {FRAME_REVERSE, false, false},
    {{nullptr, nullptr, nullptr, nullptr}, true},
    PassageLoadRule::kWhenPositiveDifferent,
    " %2d ",
    true,
    {"", ""},  // no choice bar: the answers are not taken here
    {"", ""},
    {},
    false,
    // Line 2, which no record uses, becomes the explanation of a question
    // skipped or never answered.
    [](const std::function<void()>& load) {
      load();
      question::sitting.questions->set_line(kSkippedLine, kSkippedText);
    },
    true,
};

}  // namespace explain_mode
