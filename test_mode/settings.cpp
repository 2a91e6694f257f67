#include "test_mode/settings.h"

#include "test_mode/clock.h"
#include "windows/windows.h"

namespace test_mode {

const question::QuestionProgram kTestProgram{
    true,  // sets text mode 3
    {
        {win::kFrame, " ZEB READING - [Test Mode] ", 0, 0, 24, 78, 0},
        {win::kQuestion, "", 10, 2, 22, 76, 0},
        {win::kStrip, "", 2, 3, 9, 75, 1},
        {win::kHelp, "", 3, 4, 24, 77, 1},
        {win::kStatus, " SESSION STATUS ", 16, 10, 24, 62, 1},
    },
    " <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS",
    " [ ]   [ ]   [ ]   [ ]   [ ]  :"
    "                                     \n",
    {23, 34, "PASSAGE| Line"},
    "zeb_r.hlp",
    {FRAME_REVERSE, false, false},
    kWholeRecord,
    PassageLoadRule::kWhenDifferent,
    "%2d",  // the question number
    false,  // no TOPIC line
    {" SKIP   A     B     C     D", " SKIP   F     G     H     J"},
    {"sabcd", "sfghj"},
    {2, 8, 14, 20, 26},  // 6 * position + 2
    false,               // F3 steps back
    give_back_time,      // a question file's load time is not the student's
};

}  // namespace test_mode
