#include "tutorial/scores.h"

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/platform.h"
#include "question/sitting.h"
#include "question/stepping.h"

namespace tutorial {

void save_scores() {
  ScoreRecord& score = question::sitting.score;
  // A run that stores no answer, on a file that holds none, leaves the file
  // and its status as they were: a look into the mode takes nothing away.
  if (!holds_answer(score)) {
    return;
  }
  score.status = tutorial_status(score, question::last_question());
  // The answer just marked is on the screen before the file is written.
  platform::show_screen();
  WRITE_SCORES(score);
}

}  // namespace tutorial
