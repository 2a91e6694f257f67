#include "question/stepping.h"

#include "content/question_file.h"
#include "formats/score_file.h"
#include "platform/platform.h"
#include "question/sitting.h"

namespace question {
namespace {

constexpr int kLastRecord = kRecordsPerFile - 1;
constexpr int kBeforeLastPassage = (kPassages - 1) * kRecordsPerFile;

// The records of the loaded file: those before its first start line of 0.
int records_in_file() {
  int count = 0;
  while (count < kRecordsPerFile && question_start[count] != 0) {
    ++count;
  }
  return count;
}

// Whether the place lies past the last question of a short fourth file.
bool past_the_test(const Place& at) {
  return at.p == kPassages &&
         kBeforeLastPassage + at.q >= sitting.last_question;
}

}  // namespace

int last_question() {
  return sitting.last_question;
}

void load_question_file(int passage) {
  // What the screen says (a search cover, the question left behind) is out
  // before the file is read.
  platform::show_screen();
  auto load = [passage] {
    READ_FILE(*sitting.questions, question_file_name(passage));
  };
  if (sitting.program->around_load) {
    sitting.program->around_load(load);
  } else {
    load();
  }
  if (sitting.program->after_load) {
    sitting.program->after_load();
  }
  if (passage == kPassages) {
    sitting.last_question = kBeforeLastPassage + records_in_file();
  }
}

int first_unanswered() {
  for (int i = 0; i < kQuestionCount; ++i) {
    if (sitting.score.answers[i] == ANSWER_NONE) {
      return i;
    }
  }
  return -1;
}

Place place_of(int index) {
  Place at{index / kRecordsPerFile + 1, index % kRecordsPerFile, 0};
  load_question_file(at.p);
  at.start = question_start[at.q];
  return at;
}

bool resume_place(Place& at) {
  int i = first_unanswered();
  if (i < 0) {
    return false;
  }
  at = place_of(i);
  // The questions a short fourth file lacks never get an answer.
  return !past_the_test(at);
}

Step go_next(Place& at) {
  Place next = at;
  if (++next.q <= kLastRecord) {
    next.start = question_start[next.q];
  } else if (++next.p <= kPassages) {
    load_question_file(next.p);
    next.q = 0;
    next.start = question_start[0];
  } else {
    return Step::kPastLast;
  }
  if (past_the_test(next)) {
    return Step::kPastLast;
  }
  at = next;
  return Step::kMoved;
}

Step go_previous(Place& at) {
  if (sitting.program->forward_only) {
    return Step::kMoved;
  }
  if (--at.q >= 0) {
    at.start = question_start[at.q];
    return Step::kMoved;
  }
  if (--at.p >= 1) {
    load_question_file(at.p);
    at.q = kLastRecord;
    at.start = question_start[kLastRecord];
    return Step::kMoved;
  }
  at = Place{1, 0, question_start[0]};
  return Step::kBeforeFirst;
}

}  // namespace question
