#include "question/stepping.h"

#include "content/question_file.h"
#include "content/score_file.h"
#include "question/sitting.h"

namespace question {
namespace {

constexpr int kLastRecord = kRecordsPerFile - 1;

}  // namespace

void load_question_file(int passage) {
  auto load = [passage] {
    READ_FILE(*sitting.questions, question_file_name(passage));
  };
  if (sitting.program->around_load) {
    sitting.program->around_load(load);
  } else {
    load();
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
  if (next.start == 0 && next.p == kPassages) {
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
