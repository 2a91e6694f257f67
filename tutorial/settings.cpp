#include "tutorial/settings.h"

#include <iterator>

#include "windows/windows.h"

namespace tutorial {

const question::QuestionProgram kTutorialProgram{
    false,  // the video mode is left as it is
    {
        {win::kFrame, " ZEB READING - [Tutorial Mode] ", 0, 0, 24, 78, 0},
        {win::kQuestion, "", 10, 2, 22, 76, 0},
        {win::kStrip, "", 2, 3, 9, 75, 1},
        {win::kHelp, "", 3, 4, 24, 77, 1},
        {win::kStatus, " SESSION STATUS ", 13, 10, 24, 62, 1},
    },
    "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS ",
    " [ ]    [ ]    [ ]    [ ] :"
    "                                               \n",
    {24, 41, ":  PASSAGE| Line"},
    "zeb_rt.hlp",
    {FRAME_REVERSE, true, false},
    kWholeRecord,
    PassageLoadRule::kWhenPositiveDifferent,
    " %2d ",  // the question number
    true,     // the TOPIC line
    {"  A      B      C      D", "  F      G      H      J"},
    {"abcd", "fghj"},
    {std::begin(kMarkColumns), std::end(kMarkColumns)},
    true,  // forward only
    {},    // question files load as they are
};

}  // namespace tutorial
