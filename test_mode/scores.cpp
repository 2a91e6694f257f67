#include "test_mode/scores.h"

#include "content/score_file.h"
#include "question/sitting.h"
#include "question/stepping.h"
#include "test_mode/clock.h"

namespace test_mode {

void save_scores() {
  ScoreRecord& score = question::sitting.score;
  score.status =
      test_status(score, test_clock.expired != 0, question::last_question());
  WRITE_SCORES(score);
}

}  // namespace test_mode
