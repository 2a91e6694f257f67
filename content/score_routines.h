// The programs' routines for the score file and the analysis data file:
// they read and write as the files' formats do and end the program with
// FATAL when a file cannot be read or written.
#pragma once

#include <cstdint>

#include "formats/analysis_file.h"
#include "formats/score_file.h"

// Fills the fields the reader keeps from "sr_zeb.dat", as read_score_file
// reads it. FATAL 7 or 8 with "READ_SCORES".
void READ_SCORES(ScoreRecord& record, const ScoreFields& fields);

// Rewrites the score file from the record with save_score_file. FATAL 7
// when no new file can be made nor the old one opened, 8 when a write fails.
// It does not show the screen: a caller that has drawn something for the
// student first (an answer, its "updating" words) shows it before the save.
void WRITE_SCORES(const ScoreRecord& record);

// Fills the table from "zr_zeb.dat", as read_analysis_file reads it. FATAL 7
// or 8 with "READ_SCORES".
void READ_ANALYSIS(int16_t table[kAnalysisTableSlots]);
