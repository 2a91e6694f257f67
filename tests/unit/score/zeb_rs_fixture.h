// zeb_rs run in-process on the memory backend, in a folder of its own with a
// help file, a score file and an analysis file that each test chooses.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "score/zeb_rs.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace score_test {

// The correct answer code of questions 1 to 40.
inline const std::string kKey = "3142241341231432413224133142134231241342";
// Ten questions of each topic, in passage order.
inline const std::string kTopics = std::string(10, '1') + std::string(10, '2') +
                                   std::string(10, '3') + std::string(10, '4');

// A page table giving page 0 lines 2 to 3 and page 1 lines 4 to 5.
inline const std::string kHelp =
    "  2  4  0  0  0  0  0  0  0  3  5  0  0  0  0  0  0  0\r\n"
    "INTRODUCTION PAGE\r\n"
    "press F9 for the keys\r\n"
    "KEYS PAGE\r\n"
    "Esc leaves\r\n";

// An answer code that is not the key's for question index q.
inline char wrong_answer(size_t q) {
  return static_cast<char>('1' + (kKey[q] - '0') % 4);
}

// Answers equal to the key where `right` holds '1', a wrong choice elsewhere.
inline std::string answers_right_at(const std::string& right) {
  std::string answers;
  for (size_t q = 0; q < kKey.size(); ++q) {
    answers += right[q] == '1' ? kKey[q] : wrong_answer(q);
  }
  return answers;
}

inline std::string score_file(const std::string& name,
                              const std::string& answers) {
  return testing_support::score_file_text({answers, 754, 4, 99, name, false});
}

inline std::string analysis_file(const std::string& key,
                                 const std::string& topics) {
  return "ZEB READING answer key\r\n" + key + topics + "\r\n";
}

class ZebRs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("zeb_rs.hlp", kHelp);
    write_answers(kKey);
    write_topics(kTopics);
  }

  void write_answers(const std::string& answers,
                     const std::string& name = "Ann Lee") {
    dir.write(kScoreFileName, score_file(name, answers));
  }
  void write_topics(const std::string& topics) {
    dir.write("zr_zeb.dat", analysis_file(kKey, topics));
  }

  int run() { return platform::run_to_exit(score::run); }
  // Runs until the script is used up and the program waits for a key.
  void run_until_waiting() {
    EXPECT_THROW(score::run(), platform::ScriptEnded);
  }
  // The script from the score screen on: Space leaves the introduction.
  platform::MemoryBackend& past_intro() { return screen.key(keys::kSpace); }

  // Screen rows 0 to 24 as text.
  std::string screen_text() const {
    std::string text;
    for (int row = 0; row < platform::kRows; ++row) {
      text += screen.row_text(row) + "\n";
    }
    return text;
  }

  static int f9() { return platform::scan_key(keys::kF9); }

  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

}  // namespace score_test
