// Hint files "zebr01.hnt" to "zebr04.hnt": for each question of a passage,
// 1 to 6 lines that point the student to where to look. A title line, then
// per question a header "#" and the number in a three-column field ("#  1",
// "# 31"), then its lines.
#pragma once

#include "formats/content_limits.h"
#include "formats/file_names.h"

struct QuestionHint {
  int count = 0;  // 0: no hint
  char lines[kHintMaxLines][kHintWidth + 1] = {};
};

// The hints of one passage's questions, by record index 0 to 9.
struct PassageHints {
  int passage = 0;  // 0: none loaded yet
  QuestionHint hints[kRecordsPerFile];
};

// Loads the passage's hints. A missing or unreadable file gives no hints;
// header numbers outside the passage are ignored with their lines, a
// repeated header's lines too; lines past the sixth of a block are dropped
// and a line longer than kHintWidth is cut to it.
void HINT_FILE(PassageHints& hints, int passage);

// The hint of the question number, or nullptr when it has none. Loads the
// question's passage file first when another one is in `hints`.
const QuestionHint* hint_for(PassageHints& hints, int question_number);
