// The sizes and counts of the content files that the programs' loaders and
// the content checker both rely on: a file the checker passes fits every
// buffer and table here.
#pragma once

#include <cstddef>

// No loader uses more than the first few thousand characters of its file
// (the largest buffer holds 299 lines of 74), so no more than this is read:
// a huge or sparse file cannot exhaust memory.
constexpr size_t kMaxFileBytes = 1 << 20;

// The test: four passages of ten questions, 35 minutes.
constexpr int kPassageFiles = 4;  // numbered 1 to 4
constexpr int kRecordsPerFile = 10;
constexpr int kQuestionCount = kPassageFiles * kRecordsPerFile;
constexpr int kTestSeconds = 2100;

// Content buffers hold file line i in buffer line i, line 0 empty; a line
// reader of the buffer's width takes width - 2 characters and the newline.
constexpr int kQuestionLines = 300;  // lines 1 to 299 are read
constexpr int kQuestionWidth = 75;
constexpr int kPassageLines = 99;  // lines 1 to 98 are read
constexpr int kPassageWidth = 72;
constexpr int kHelpLines = 50;      // lines 1 to 49 are read
constexpr int kMenuHelpLines = 75;  // the menu reads lines 1 to 74
constexpr int kHelpWidth = 75;

// A question record: at most this many text lines (the question window's
// rows) and a choice row of at most this.
constexpr int kMaxQuestionTextLines = 11;
constexpr int kMaxChoiceRow = 10;

// A passage's line count N, in its heading: the buffer holds the heading
// and N text lines.
constexpr int kMaxPassageCount = kPassageLines - 2;

// A help file's page table on line 1: the first lines of the pages in
// three-column fields, then from column 28 their last lines.
constexpr int kHelpPageCount = 9;

// Hint blocks.
constexpr int kHintMaxLines = 6;
constexpr int kHintWidth = 42;  // one narrower than the hint window's inside

// The analysis table "zr_zeb.dat": slots 0 to 39 the key, 40 to 79 the
// topics, after a title line read with a line reader of kAnalysisTitleSize.
constexpr int kAnalysisTableSlots = 2 * kQuestionCount;
constexpr int kAnalysisTitleSize = 24;

// The score file's name line: 23 characters and the NUL.
constexpr int kNameSize = 24;

// Skills: categories numbered 1 to 3 and the tag words.
constexpr int kSkillCategoryCount = 3;
constexpr int kSkillTagCount = 14;
