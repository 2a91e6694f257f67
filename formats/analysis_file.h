// The analysis data file "zr_zeb.dat": the answer key and the topic of each
// of the forty questions, for the Score & Analysis program.
#pragma once

#include <cstdint>

#include "formats/content_limits.h"
#include "formats/file_names.h"
#include "formats/text_file.h"

// Fills the table from the analysis data file at `path`: after the title
// line every character takes one slot, a digit its value and anything else
// 0; slots the file does not reach hold 0, characters after the 80th are
// ignored. kCannotOpen for a file that cannot be opened, kReadError for one
// that cannot be read or has no title line.
FileRead read_analysis_file(const char* path,
                            int16_t table[kAnalysisTableSlots]);
