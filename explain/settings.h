// What sets Explanation Mode apart as a question program, and the numbers
// of its own windows.
#pragma once

#include "question/question_program.h"

namespace explain_mode {

extern const question::QuestionProgram kExplainProgram;

// Windows of this program besides the shared ones.
namespace explain_win {
constexpr int kNotice = 3;   // the first/last question notices
constexpr int kChoices = 5;  // the student's choice and the best answer
constexpr int kOptions = 8;  // the option selection
constexpr int kCover = 9;    // the search cover
}  // namespace explain_win

}  // namespace explain_mode
