// Tutorial Mode's settings for the shared question layer.
#pragma once

#include "question/question_program.h"

namespace tutorial {

extern const question::QuestionProgram kTutorialProgram;

// The four mark columns of the bracket line: 7k + 2.
constexpr int kMarkColumns[] = {2, 9, 16, 23};

}  // namespace tutorial
