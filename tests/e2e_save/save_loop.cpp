// Saves the score file in the current folder with WRITE_SCORES, over and
// over, for the kill test: the two records in turn, forever (after one line
// "saving" on standard output), or with "once" the first record once, or
// with "time N" N saves, then the milliseconds they took.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/memory_backend.h"

namespace {

// The two records: different names, times, statuses and answers.
ScoreRecord record(bool second) {
  ScoreRecord r = cleared_record(second ? "Second Sitting\n" : "First\n");
  r.seconds_left = second ? 754 : 1200;
  r.status = STATUS_TEST_IN_PROGRESS;
  for (int16_t& answer : r.answers) {
    answer = second ? 2 : 1;
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  platform::MemoryBackend backend;
  const ScoreRecord records[2] = {record(false), record(true)};
  if (argc > 1 && std::strcmp(argv[1], "once") == 0) {
    WRITE_SCORES(records[0]);
    return 0;
  }
  if (argc > 2 && std::strcmp(argv[1], "time") == 0) {
    int count = std::atoi(argv[2]);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      WRITE_SCORES(records[i % 2]);
    }
    std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
    return 0;
  }
  const char ready[] = "saving\n";
  if (::write(STDOUT_FILENO, ready, sizeof ready - 1) < 0) {
    return 1;
  }
  for (int i = 0;; i = 1 - i) {
    WRITE_SCORES(records[i]);
  }
}
