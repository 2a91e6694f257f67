#include "pick/test_list.h"

#include <iterator>

#include "content/passage_file.h"
#include "content/question_file.h"
#include "formats/analysis_file.h"
#include "formats/score_file.h"
#include "formats/tally.h"
#include "formats/test_number.h"
#include "platform/files/file_system.h"

namespace pick {
namespace {

// The content files without which the menu or a program it starts ends by
// FATAL. Hints are not among them: a test without them runs.
constexpr const char* kHelpFiles[] = {
    "menu1.hlp",  "intro.hlp",  "zeb_r.hlp",   "zeb_rs.hlp",
    "zeb_rt.hlp", "zeb_rx.hlp", "zeblogo.pic", kAnalysisFileName};
constexpr int kPassages = 4;

// The status and answers: what the menu shows and what is scored.
constexpr ScoreFields kPickScoreFields{
    .line = {nullptr, nullptr, &ScoreRecord::status, nullptr},
    .answers = true};

constexpr int kScoredStatuses[] = {STATUS_TEST_COMPLETED,
                                   STATUS_TUTORIAL_COMPLETED};

std::string folder_of(int number) {
  return "test" + std::to_string(number);
}

bool is_there(const std::string& path) {
  return platform::path_info(path).kind != platform::PathKind::kNone;
}

bool is_file(const std::string& path) {
  return platform::path_info(path).kind == platform::PathKind::kFile;
}

// The first content file that is not there as a file, or "".
std::string missing_content(const TestEntry& entry) {
  std::vector<std::string> names(std::begin(kHelpFiles), std::end(kHelpFiles));
  for (int passage = 1; passage <= kPassages; ++passage) {
    names.emplace_back(question_file_name(passage));
    names.emplace_back(passage_file_name(passage));
  }
  for (const std::string& name : names) {
    if (!is_file(test_file(entry, name.c_str()))) {
      return name;
    }
  }
  return "";
}

void check(TestEntry& entry) {
  std::string missing = missing_content(entry);
  if (!missing.empty()) {
    entry.state = TestState::kNoContent;
    entry.file = missing;
    return;
  }
  std::string score_path = test_file(entry, kScoreFileName);
  if (!is_there(score_path)) {
    entry.state = TestState::kNoScoreFile;
    return;
  }
  ScoreRecord record{};
  if (read_score_file(score_path.c_str(), record, kPickScoreFields) !=
      FileRead::kOk) {
    entry.state = TestState::kBadScoreFile;
    return;
  }
  entry.status = record.status;
  if (!is_scored(record.status)) {
    return;
  }
  // Scored as Score & Analysis scores it, with the test's own key.
  int16_t table[kAnalysisTableSlots];
  std::string key_path = test_file(entry, kAnalysisFileName);
  if (read_analysis_file(key_path.c_str(), table) != FileRead::kOk) {
    entry.state = TestState::kBadContent;
    entry.file = kAnalysisFileName;
    return;
  }
  entry.correct = score::score_answers(record.answers, table).correct;
}

}  // namespace

bool is_scored(int status) {
  for (int scored : kScoredStatuses) {
    if (status == scored) {
      return true;
    }
  }
  return false;
}

std::string test_file(const TestEntry& entry, const char* name) {
  return entry.folder.empty() ? name : entry.folder + "/" + name;
}

std::vector<TestEntry> read_tests() {
  // Test 1 stays at the top of a folder from before: nothing is moved.
  const bool flat = is_there(kScoreFileName) || is_there(kAnalysisFileName);
  std::vector<TestEntry> tests;
  int highest = flat ? kFirstTest : 0;
  for (int number = kFirstTest; number <= kLastTest; ++number) {
    TestEntry entry;
    entry.number = number;
    if (number == kFirstTest && flat) {
      entry.folder = "";
    } else {
      entry.folder = folder_of(number);
      platform::PathKind kind = platform::path_info(entry.folder).kind;
      if (kind == platform::PathKind::kFolder) {
        highest = number;
      } else {
        // A file of that name, say, counts as a test whose folder is gone.
        entry.state = TestState::kNoFolder;
        if (kind != platform::PathKind::kNone) {
          highest = number;
        }
      }
    }
    tests.push_back(entry);
  }
  tests.resize(static_cast<size_t>(highest));
  for (TestEntry& entry : tests) {
    if (entry.state == TestState::kReady) {
      check(entry);
    }
  }
  return tests;
}

}  // namespace pick
