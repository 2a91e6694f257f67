#include "explain/stepping.h"

#include "content/question_file.h"

namespace explain_mode {
namespace {

constexpr int kFirstPassage = 1;
constexpr int kLastPassage = 4;
constexpr int kLastRecord = kRecordsPerFile - 1;

}  // namespace

Arrival step_back(Place& at, const LoadPassage& load) {
  if (--at.index >= 0) {
    at.line = question_start[at.index];
    return Arrival::kQuestion;
  }
  if (--at.passage >= kFirstPassage) {
    load(at.passage);
    at.index = kLastRecord;
    at.line = question_start[kLastRecord];
    return Arrival::kQuestion;
  }
  // The first file is still the one loaded.
  at = Place{kFirstPassage, 0, question_start[0]};
  return Arrival::kFirstQuestion;
}

Arrival step_on(Place& at, const LoadPassage& load) {
  if (++at.index <= kLastRecord) {
    at.line = question_start[at.index];
  } else if (++at.passage <= kLastPassage) {
    load(at.passage);
    at.index = 0;
    at.line = question_start[0];
  } else {
    at = Place{kLastPassage, kLastRecord, question_start[kLastRecord]};
    return Arrival::kLastQuestion;
  }
  // A last file of fewer than ten questions ends the test at its last one.
  if (at.line == 0 && at.passage == kLastPassage) {
    --at.index;
    at.line = question_start[at.index];
    return Arrival::kLastQuestion;
  }
  return Arrival::kQuestion;
}

}  // namespace explain_mode
