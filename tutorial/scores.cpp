#include "tutorial/scores.h"

#include "content/score_file.h"
#include "question/sitting.h"

namespace tutorial {

void save_scores() {
  ScoreRecord& score = question::sitting.score;
  score.status = tutorial_status(score);
  WRITE_SCORES(score);
}

}  // namespace tutorial
