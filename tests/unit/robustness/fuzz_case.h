// One randomized case: a folder of mutated content and score files, a random
// key script, one run of a program, and the checks on how it ended.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace robustness {

struct ProgramUnderTest {
  const char* name;
  void (*run)();
  std::vector<std::string> content;  // shipped files it reads
  bool reads_scores;
  bool writes_scores;    // its written file is checked
  bool starts_programs;  // the menu: children are faked
  std::vector<int> useful_keys;
  // FATAL lines besides codes 7 and 8 that its files can rightly cause,
  // such as a window that its content makes too large.
  std::vector<std::string> content_fatal_lines = {};
};

// How the cases of one program ended, for the coverage checks and the log.
struct Tally {
  int cases = 0;
  int script_ended = 0;
  int normal_exits = 0;  // any exit code but 99
  int fatal_exits = 0;   // FATAL listings
  int start_errors = 0;  // the menu's listing for a program not started
  int children = 0;      // programs the menu started
  std::map<std::string, int> fatal_lines;
};

// Runs the case of the seed; a fault is reported as a test failure that
// names the seed, the files and the script.
void run_case(const ProgramUnderTest& program, uint64_t seed, Tally& tally);

}  // namespace robustness
