#include "test_mode/scores.h"

#include "content/score_file.h"
#include "question/sitting.h"
#include "test_mode/clock.h"
#include "test_mode/pacing.h"

namespace test_mode {

void save_scores() {
  ScoreRecord& score = question::sitting.score;
  score.status = test_status(score, test_clock.expired != 0);
  WRITE_SCORES(score);
  save_times();
}

}  // namespace test_mode
