#include "test_mode/scores.h"

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/platform.h"
#include "question/sitting.h"
#include "question/stepping.h"
#include "test_mode/clock.h"
#include "test_mode/pacing.h"

namespace test_mode {

void save_score_file() {
  ScoreRecord& score = question::sitting.score;
  score.status =
      test_status(score, test_clock.expired != 0, question::last_question());
  // The answer just marked is on the screen before the file is written.
  platform::show_screen();
  WRITE_SCORES(score);
}

void save_scores() {
  save_score_file();
  save_times();
}

}  // namespace test_mode
