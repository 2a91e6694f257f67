// The tests of a student folder, found in the folder itself: each "testN"
// folder is test N, and a folder from before there were several tests (its
// score file or key file at the top) holds test 1 at its top.
#pragma once

#include <string>
#include <vector>

namespace pick {

// Whether a test can be started, or why not.
enum class TestState {
  kReady,
  kNoFolder,      // a number between found tests without its folder
  kNoContent,     // a content file the programs need is missing
  kBadContent,    // the key file cannot be read
  kNoScoreFile,   // no sr_zeb.dat
  kBadScoreFile,  // an sr_zeb.dat the menu could not read
};

// One test as the chooser lists it.
struct TestEntry {
  int number = 0;
  std::string folder;  // "" for the top of the student folder, else "testN"
  TestState state = TestState::kReady;
  std::string file;  // the content file missing or unreadable
  int status = 0;    // from the score file, for a ready test
  int correct = -1;  // of 40 for a scored test; -1 otherwise
};

// The tests 1 to the highest found in the current folder, a number without
// a folder included (shown as missing). Nothing is written.
std::vector<TestEntry> read_tests();

// Whether the status opens Score & Analysis, so that a total is shown.
bool is_scored(int status);

// The path of a test's file.
std::string test_file(const TestEntry& entry, const char* name);

}  // namespace pick
