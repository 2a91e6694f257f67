// Reading a class: the score files of student folders (and their attempt
// histories), checked and scored as the programs read and score them, and
// the folders or files that could not be read, each with its reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/analysis_file.h"
#include "formats/score_file.h"
#include "formats/tally.h"

namespace report {

// One score file, read and scored.
struct Attempt {
  std::string folder;  // the student folder as named
  std::string file;    // "sr_zeb.dat" or "history/....dat"
  std::string name;    // the name line without its line end
  int64_t time = 0;    // the file's modification time, calendar seconds
  ScoreRecord record{};
  score::Tally tally{};
  int test = 1;          // the test of the folder read
  std::string key_file;  // the key it was scored with
};

// A folder or file left out, and why.
struct Skipped {
  std::string path;
  std::string reason;
};

// The answer key and topics that every attempt is scored with.
struct ClassKey {
  int16_t table[kAnalysisTableSlots] = {};
  std::string source;  // the file it was read from; empty when none
};

struct ClassRead {
  int test = 1;  // the one test whose folders were read
  ClassKey key;
  std::vector<Attempt> attempts;
  std::vector<Skipped> skipped;
};

struct ReadRequest {
  std::vector<std::string> folders;
  std::string key_file;  // empty: the first student folder's key file
  bool history = false;
};

// A named key file that cannot be read is a usage error: `error` then holds
// the message and nothing else is read.
ClassRead read_class(const ReadRequest& request, std::string& error);

// The path of a file in a folder.
std::string join(const std::string& folder, const std::string& name);

// Something, even a dangling link, stands at the path.
bool path_exists(const std::string& path);

// The folder holds a score or key file at its top: it is a student folder
// (or an old one, whose top is test 1), not a class folder.
bool holds_student_files(const std::string& folder);

// The history files of a folder in the order they were kept; none when
// `history` is a symbolic link, which is never followed.
std::vector<std::string> history_files(const std::string& folder);

// Whether the attempt holds any answer (a code other than 0).
bool holds_answer(const Attempt& attempt);

}  // namespace report
