// The chooser run in-process on the memory backend, in a fresh student
// folder whose tests are made of small content files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/analysis_file.h"
#include "formats/score_file.h"
#include "pick/pick.h"
#include "platform/memory_backend.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace pick_test {

// Every content file the chooser asks for; their text does not matter to
// it but the key file's.
constexpr const char* kContentFiles[] = {
    "menu1.hlp",  "intro.hlp",   "zeb_r.hlp",  "zeb_rs.hlp", "zeb_rt.hlp",
    "zeb_rx.hlp", "zeblogo.pic", "zebr01.dat", "zebr02.dat", "zebr03.dat",
    "zebr04.dat", "zebr01.p1",   "zebr02.p1",  "zebr03.p1",  "zebr04.p1"};

// A key of all 1s, ten questions to each topic.
inline std::string key_file() {
  std::string topics;
  for (int t = 1; t <= 4; ++t) {
    topics += std::string(10, static_cast<char>('0' + t));
  }
  return "KEY\r\n" + std::string(40, '1') + topics + "\r\n";
}

// A score file whose first `right` answers match the key.
inline std::string score_file(int status, int right) {
  std::string answers = std::string(right, '1') + std::string(40 - right, '2');
  return testing_support::score_file_text(
      {answers, 1500, status, 99, "Ann Lee"});
}

// Screen row of the k-th of at most eight listed tests; the mark's column.
inline int screen_row(int k) {
  return 4 + 2 * k;
}
constexpr int kMarkCol = 7;
constexpr int kStateCol = 25;
constexpr int kScoreCol = 55;

class PickTest : public ::testing::Test {
 protected:
  void SetUp() override { screen.dir = "/opt/zeb/bin"; }
  void TearDown() override { reset_windows(); }

  // A test folder ("" the top) with its content and, unless status < 0, a
  // score file.
  void make_test(const std::string& folder, int status, int right = 0) {
    std::string prefix = folder.empty() ? "" : folder + "/";
    if (!folder.empty()) {
      std::filesystem::create_directory(dir.path() + "/" + folder);
    }
    for (const char* name : kContentFiles) {
      dir.write(prefix + name, "x\r\n");
    }
    dir.write(prefix + kAnalysisFileName, key_file());
    if (status >= 0) {
      dir.write(prefix + kScoreFileName, score_file(status, right));
    }
  }
  int run() { return platform::run_to_exit(pick::run); }
  void run_until_waiting() { EXPECT_THROW(pick::run(), platform::ScriptEnded); }
  std::string state_at(int k, int length) const {
    return screen.text_at(screen_row(k), kStateCol, length);
  }
  int marked() const {
    int found = -1;
    for (int k = 0; k < 8; ++k) {
      if (screen.char_at(screen_row(k), kMarkCol) == 'X') {
        EXPECT_EQ(found, -1) << "two marks";
        found = k;
      }
    }
    return found;
  }

  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

}  // namespace pick_test
