// The analysis data file "zr_zeb.dat": the answer key and the topic of each
// of the forty questions, for the Score & Analysis program.
#pragma once

#include "formats/content_limits.h"

#include <cstdint>

#include "formats/text_file.h"

constexpr const char* kAnalysisFileName = "zr_zeb.dat";

// Fills the table from the file: after the title line every character takes
// one slot, a digit its value and anything else 0; slots the file does not
// reach hold 0, characters after the 80th are ignored. FATAL 7 or 8 with
// "READ_SCORES".
void READ_ANALYSIS(int16_t table[kAnalysisTableSlots]);

// Reads the analysis data file at `path` as READ_ANALYSIS reads its own,
// with the same checks, but tells instead of ending the program: kCannotOpen
// for FATAL 7, kReadError for FATAL 8 (an unreadable file or no title line).
FileRead read_analysis_file(const char* path,
                            int16_t table[kAnalysisTableSlots]);
