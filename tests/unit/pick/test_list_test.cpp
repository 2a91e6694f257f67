/*
 * Checks the reading of the tests in a student folder without drawing the list: which folders
 * count as tests, what state and total each gets, and which statuses are scored. The fixture
 * builds the folders, read_tests returns one entry per test number from 1 up, and the checks go
 * through the entries in that order. One test also compares the whole folder before and after,
 * since reading must not change it.
 */
#include "pick/test_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/unit/pick/pick_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using pick::TestState;
using pick_test::PickTest;

// Every entry under the folder with its bytes, to see that nothing changed.
std::map<std::string, std::string> contents(const std::string& root) {
  std::map<std::string, std::string> all;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(root)) {
    // Folders get a marker text, so that even an empty one made or removed shows up as a
    // difference.
    std::string bytes = entry.is_directory() ? "<folder>" : "";
    if (entry.is_regular_file()) {
      // Binary mode takes the bytes as they are, line ends included.
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    all[entry.path().string()] = bytes;
  }
  return all;
}

TEST_F(PickTest, OldFlatFolderIsTestOneInPlaceAndNothingChanges) {
  make_test("", STATUS_TEST_COMPLETED, 22);
  fs::create_directory(dir.path() + "/history");
  // An older result with 3 right answers, which must neither be listed as a test nor replace the
  // 22 of the score file at the top.
  dir.write("history/2026-01-02T10-00-00.dat",
            pick_test::score_file(STATUS_TEST_COMPLETED, 3));
  make_test("test2", STATUS_NONE);
  const auto before = contents(dir.path());
  std::vector<pick::TestEntry> tests = pick::read_tests();
  ASSERT_EQ(tests.size(), 2u);
  EXPECT_EQ(tests[0].number, 1);
  EXPECT_EQ(tests[0].folder, "");
  EXPECT_EQ(tests[0].state, TestState::kReady);
  EXPECT_EQ(tests[0].correct, 22);
  EXPECT_EQ(tests[1].folder, "test2");
  // A test that is not scored has -1 for its total, which keeps it apart from a scored test with 0
  // right.
  EXPECT_EQ(tests[1].correct, -1);
  EXPECT_EQ(contents(dir.path()), before);
}

TEST_F(PickTest, TopOfAnOldFolderWinsOverATestOneFolder) {
  make_test("", STATUS_TEST_IN_PROGRESS);
  make_test("test1", STATUS_TEST_COMPLETED, 5);
  std::vector<pick::TestEntry> tests = pick::read_tests();
  ASSERT_EQ(tests.size(), 1u);
  EXPECT_EQ(tests[0].folder, "");
  // The two score files differ in status, so this tells which of them was read.
  EXPECT_EQ(tests[0].status, STATUS_TEST_IN_PROGRESS);
}

TEST_F(PickTest, TestsRunToTheHighestFolderAndGapsAreMissing) {
  make_test("test1", STATUS_NONE);
  make_test("test4", STATUS_NONE);
  // Names that are no test's: not counted.
  fs::create_directory(dir.path() + "/test0");
  fs::create_directory(dir.path() + "/test100");
  fs::create_directory(dir.path() + "/tests");
  std::vector<pick::TestEntry> tests = pick::read_tests();
  // Stops here on a wrong count, because the loop below indexes four entries.
  ASSERT_EQ(tests.size(), 4u);
  const TestState states[] = {TestState::kReady, TestState::kNoFolder,
                              TestState::kNoFolder, TestState::kReady};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(tests[k].number, k + 1);
    EXPECT_EQ(tests[k].state, states[k]) << k;
  }
  EXPECT_EQ(tests[3].folder, "test4");
}

TEST_F(PickTest, ScoredStatusesAreTheTwoThatOpenScoreAndAnalysis) {
  // Goes beyond the known statuses at both ends, from -1 to 9, so that unknown ones are seen to be
  // unscored.
  for (int status = -1; status <= 9; ++status) {
    EXPECT_EQ(pick::is_scored(status), status == 4 || status == 8) << status;
  }
}

}  // namespace
