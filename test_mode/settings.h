// Test Mode's settings for the shared question layer.
#pragma once

#include "question/question_program.h"

namespace test_mode {

extern const question::QuestionProgram kTestProgram;

}  // namespace test_mode
