#include "tutorial/scores.h"

#include "content/score_file.h"
#include "question/sitting.h"
#include "question/stepping.h"

namespace tutorial {

void save_scores() {
  ScoreRecord& score = question::sitting.score;
  score.status = tutorial_status(score, question::last_question());
  WRITE_SCORES(score);
}

}  // namespace tutorial
