// Passage files and the passage viewers shared by the question programs:
// the six-line strip (window 7), the full view (window 4) and the key hint.
#pragma once

#include "content/line_buffer.h"
#include "formats/content_limits.h"
#include "formats/file_names.h"
#include "formats/passage_file.h"

class PassageBuffer : public LineBuffer {
 public:
  PassageBuffer() : LineBuffer(kPassageLines, kPassageWidth) {}
};

// The strip's state; one per program.
struct PassageStrip {
  int loaded = -1;  // passage number in the buffer; none yet
  int count = 0;    // N, the text lines after the heading
  int top = 2;      // buffer lines in the strip's first and last rows
  int bottom = 7;
};
extern PassageStrip passage_strip;

// Loads the file: FATAL 7 or 8 with "PAR_FILE". Lines the passage does not
// fill are blanked.
void PAR_FILE(PassageBuffer& buffer, const char* file_name);
void SHOW_PASSAGE_TOP(const PassageBuffer& buffer);
// +1 (Up) brings the next line in at the bottom, -1 (Down) the one before.
void SCROLL_PASSAGE(const PassageBuffer& buffer, int direction);
// The full view, paged by 19 lines; returns on End.
void SHOW_PASSAGE_FULL(const PassageBuffer& buffer);

// Where a program writes its key hint; each program passes its own.
struct PassageKeysPlace {
  int row;
  int col;
  const char* first;  // the words before the arrows, "PASSAGE| Line"
};
void SHOW_PASSAGE_KEYS(const PassageKeysPlace& place);

// When the strip loads a new passage for a question's passage number.
enum class PassageLoadRule {
  kWhenDifferent,          // any other number loads (0 is FATAL 7)
  kWhenPositiveDifferent,  // 0 or less keeps the loaded one
};
// Loads and shows the question's passage when the rule says so.
void FOLLOW_PASSAGE(PassageBuffer& buffer, int number, PassageLoadRule rule);
