// The score file as each program reads it, and written back: what a writer
// writes reads back as the same times, status, reserved value and answers.
#include <cstdlib>

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// What the menu, Score & Analysis and Explanation Mode keep; Test and
// Tutorial Mode keep the whole record.
constexpr ScoreFields kMenuFields{
    .line = {nullptr, nullptr, &ScoreRecord::status, nullptr},
    .answers = false};
constexpr ScoreFields kScoreFields{
    .line = {&ScoreRecord::seconds_line2, &ScoreRecord::seconds_left, nullptr,
             nullptr},
    .answers = true};
constexpr ScoreFields kAnswersOnly{.line = {nullptr, nullptr, nullptr, nullptr},
                                   .answers = true};

bool same_numbers(const ScoreRecord& a, const ScoreRecord& b) {
  if (a.seconds_left != b.seconds_left || a.status != b.status ||
      a.reserved != b.reserved) {
    return false;
  }
  for (int q = 0; q < kQuestionCount; ++q) {
    if (a.answers[q] != b.answers[q]) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::put_file(kScoreFileName, data, size);
  for (const ScoreFields* fields :
       {&kMenuFields, &kScoreFields, &kAnswersOnly, &kWholeRecord}) {
    fuzz::run([&](platform::MemoryBackend&) {
      ScoreRecord record{};
      READ_SCORES(record, *fields);
    });
  }
  fuzz::run([&](platform::MemoryBackend&) {
    ScoreRecord read = cleared_record("x\n");
    READ_SCORES(read, kWholeRecord);
    if (read.seconds_left < 0 || read.seconds_left > kTestSeconds ||
        read.reserved < 0 || read.reserved > 99) {
      std::abort();
    }
    WRITE_SCORES(read);
    ScoreRecord back = cleared_record("x\n");
    READ_SCORES(back, kWholeRecord);
    if (!same_numbers(read, back)) {
      std::abort();
    }
  });
  return 0;
}
