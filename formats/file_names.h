// The names of the files in a test's content folder and beside the score
// file, as the programs, the report tool and the content checker find them.
#pragma once

constexpr const char* kScoreFileName = "sr_zeb.dat";
constexpr const char* kTimeFileName = "sr_time.dat";
constexpr const char* kAnalysisFileName = "zr_zeb.dat";
constexpr const char* kSkillFileName = "zr_skill.dat";
constexpr const char* kTestFileName = "zr_test.dat";

// The files of passages 1 to 4: "zebr01.dat" to "zebr04.dat" (questions),
// "zebr01.p1" to "zebr04.p1" (passages), "zebr01.hnt" to "zebr04.hnt"
// (hints). For another number the name is blank, the name tables' stand-in
// for "no file".
const char* question_file_name(int passage);
const char* passage_file_name(int passage);
const char* hint_file_name(int passage);
