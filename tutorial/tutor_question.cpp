/*
 * Runs one question from its display to the key that leaves it. A first pick is stored and saved,
 * then judged; a miss shows its explanation and gives a second try, with the hint on offer if
 * there is one that fits. The question in hand, its hint and the open explanation are kept in
 * file-level state that the helpers share, so the record must be loaded before any of them is
 * called. Every way out passes through one closing step that removes the hint and restores the
 * choice rows.
 */
#include "tutorial/tutor_question.h"

#include <cstdio>

#include "content/question_file.h"
#include "formats/hint_file.h"
#include "question/question_screen.h"
#include "question/sitting.h"
#include "tutorial/hint_window.h"
#include "tutorial/results_box.h"
#include "tutorial/scores.h"
#include "tutorial/settings.h"
#include "windows/windows.h"

namespace tutorial {
namespace {

using question::sitting;

// Indexed by the record's letter set, then by the choice 0 to 3.
constexpr const char* kLabels[2][4] = {{"A ", "B ", "C ", "D "},
                                       {"F ", "G ", "H ", "J "}};
constexpr const char* kBlankRow =
    "                                                               ";
constexpr const char* kWaitKeys =
    " <SPACE BAR> CONTINUE :  <F5> EXPLANATION"
    "                                 \n";
constexpr const char* kWaitKeysWithHint =
    " <SPACE BAR> CONTINUE :  <F5> EXPLANATION :  <F2> HINT"
    "                    \n";
// Beside the bracket line's colon in the second try.
constexpr int kHintKeyColumn = 27;
constexpr const char* kHintKey = "  <F2> HINT";

// The question in hand.
QuestionRecord record;
bool explanation_open = false;
const QuestionHint* hint = nullptr;  // of this question; nullptr: none
HintPlace hint_at{};
// From a wrong first try until the question is done, F2 opens and closes
// the hint.
bool hint_offered = false;

void blank_choice_rows() {
  for (int row : {21, 22}) {
    WINDOW_XY(win::kFrame, row, 0);
    WINDOW_PUTS(win::kFrame, kBlankRow, attr::kNormal);
  }
}

void write_wait_keys(const char* line) {
  blank_choice_rows();
  WINDOW_XY(win::kFrame, 22, 0);
  WINDOW_PUTS(win::kFrame, line, attr::kNormal);
}

// The hint stands beside every explanation and stays.
void close_explanation() {
  if (explanation_open) {
    CLOSE_WINDOW(win::kExplanation, 1);
    explanation_open = false;
  }
}

// The best answer's letter in reverse video on its row of the question.
void mark_best() {
  // best counts from 1 while rows and labels count from 0: a best of 3 uses choice_row[2] and the
  // label C or H.
  WINDOW_XY(win::kQuestion, record.choice_row[record.best - 1], 0);
  WINDOW_PUTS(win::kQuestion, kLabels[record.letter_set][record.best - 1],
              attr::kReverse);
}

void mark_miss(int choice) {
  WINDOW_XY(win::kQuestion, record.choice_row[choice], 0);
  WINDOW_PUTS(win::kQuestion, "*", attr::kWrong);
}

// The arrows scroll the strip, which the hint may cover.
bool scroll_key(int scan) {
  return scan == keys::kUp || scan == keys::kDown;
}

// The keys of both waits.
TutorStep wait_keys(int choice, int attribute) {
  // Loops until Esc or Space. The choice and attribute are kept for F5, which closes the
  // explanation and later opens the same one again.
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    int c = keys::character(key);
    if (c == keys::kEsc) {
      return TutorStep::kQuit;
    }
    if (c == keys::kSpace) {
      close_explanation();
      return TutorStep::kNext;
    }
    // Function and arrow keys come with character 0; any other character has no meaning here and
    // is dropped.
    if (c != 0) {
      continue;
    }
    int scan = keys::scan_code(key);
    if (scan == keys::kF5) {
      if (explanation_open) {
        close_explanation();
      } else {
        SHOW_CHOICE_TEXT(choice, attribute);
      }
    } else if (scan == keys::kF8) {
      RESULTS_BOX(kResultsStatus);
    } else if (scan == keys::kF2 && hint_offered) {
      toggle_hint(*hint, hint_at);
    } else if (scroll_key(scan)) {
      with_hint_lifted([scan] { question::act_on_viewer_key(scan); });
    } else {
      question::act_on_viewer_key(scan);
    }
  }
}

// The end of every way out of a question: the hint goes with it.
TutorStep finish(TutorStep result) {
  // The offer is withdrawn before the rows are rewritten; otherwise RESET_CHOICE_ROWS would put
  // the F2 label back.
  close_hint();
  hint_offered = false;
  RESET_CHOICE_ROWS();
  return result;
}

}  // namespace

void RESET_CHOICE_ROWS() {
  blank_choice_rows();
  WINDOW_XY(win::kFrame, 21, 0);
  WINDOW_PUTS(win::kFrame, sitting.program->choice_bars[record.letter_set],
              attr::kNormal);
  WINDOW_XY(win::kFrame, 22, 0);
  WINDOW_PUTS(win::kFrame, sitting.program->bracket_line, attr::kNormal);
  // The bracket line's colon is in column 26, so the label goes right after it, over blanks.
  if (hint_offered) {
    WINDOW_XY(win::kFrame, 22, kHintKeyColumn);
    WINDOW_PUTS(win::kFrame, kHintKey, attr::kNormal);
  }
}

int PICK_CHOICE(int letter_set, int first_pick) {
  int start = 0;
  if (first_pick >= 0) {
    WINDOW_XY(win::kFrame, 22, kMarkColumns[first_pick]);
    WINDOW_PUTS(win::kFrame, "*", attr::kWrong);
    // With a first pick of 0 the mark starts on 1; with any other it starts on 0.
    start = first_pick == 0 ? 1 : 0;
  }
  MarkSelector s = question::choice_selector(letter_set);
  s.kept = first_pick;
  s.keys.push_back({keys::kF8, [] { RESULTS_BOX(kResultsStatus); }});
  for (SelectorKey& k : s.keys) {
    if (scroll_key(k.scan)) {
      // The old action is copied into the new one before it is replaced, so the wrapper calls the
      // scroll and not itself.
      k.action = [scroll = k.action] { with_hint_lifted(scroll); };
    }
  }
  // Without an offer F2 is not bound at all, so the first try gives no hint.
  if (hint_offered) {
    s.keys.push_back({keys::kF2, [] { toggle_hint(*hint, hint_at); }});
  }
  return SELECT_MARK(s, start);
}

void SHOW_CHOICE_TEXT(int choice, int attribute) {
  // Window titles are kept, not copied: one buffer, rewritten per opening.
  static char title[40];
  std::snprintf(
      title, sizeof title, "%s%s",
      attribute == attr::kWrong ? " INCORRECT CHOICE " : " BEST ANSWER ",
      kLabels[record.letter_set][choice]);
  const int lines = record.explanation[choice];
  // The frame leaves exactly one row per line: 6 lines put the top on row 14 and the bottom on 21,
  // with rows 15 to 20 between.
  MAKE_WINDOW(win::kExplanation, title, 20 - lines, 3, 21, 77, 1);
  DISPLAY_WINDOW(win::kExplanation, FRAME_DOUBLE);
  CLEAR_WINDOW(win::kExplanation);
  WINDOW_XY(win::kExplanation, 0, 0);
  const int first = record.explanation_first[choice];
  for (int i = first; i < first + lines; ++i) {
    WINDOW_PUTS(win::kExplanation, sitting.questions->line(i), attribute);
  }
  explanation_open = true;
}

TutorStep WAIT_AFTER_ANSWER(int choice, int attribute) {
  write_wait_keys(hint_offered ? kWaitKeysWithHint : kWaitKeys);
  return wait_keys(choice, attribute);
}

// Writes no key line of its own, so the caller must have put the wait keys on the screen.
TutorStep WAIT_AFTER_MISS(int choice) {
  return wait_keys(choice, attr::kWrong);
}

TutorStep TUTOR_QUESTION(int start) {
  explanation_open = false;
  record = question::show_question(start);
  ++tally.shown[record.topic];
  hint = hint_for(passage_hints, record.number);
  // A hint that would cover the question or an explanation is not offered.
  if (hint != nullptr &&
      !hint_place(hint->count, longest_explanation(record), hint_at)) {
    hint = nullptr;
  }
  hint_offered = false;
  // A reference into the score record, so setting it changes what save_scores writes. Question
  // numbers start at 1, the array at 0.
  int16_t& entry = sitting.score.answers[record.number - 1];
  int first_pick = -1;
  // attempt goes to 2 only after a wrong first pick; the second try never changes the stored
  // answer.
  for (int attempt = 1;;) {
    if (attempt == 2) {
      close_explanation();
    }
    int k = PICK_CHOICE(record.letter_set, first_pick);
    if (k == kStepQuit) {
      return finish(TutorStep::kQuit);
    }
    if (attempt == 1) {
      // Recorded the moment it is made, and saved at once.
      entry = static_cast<int16_t>(k + 1);
      first_pick = k;
      save_scores();
    } else if (k == first_pick) {
      // Picking the first choice again does not use up the second try: the question just asks once
      // more.
      continue;
    }
    const int best = record.best - 1;
    if (k == best) {
      ++(attempt == 1 ? tally.try1 : tally.try2)[record.topic];
      mark_best();
      SHOW_CHOICE_TEXT(best, attr::kRight);
      // The wait is an argument, so it runs to its end before finish clears the hint and the rows.
      return finish(WAIT_AFTER_ANSWER(best, attr::kRight));
    }
    mark_miss(k);
    SHOW_CHOICE_TEXT(k, attr::kWrong);
    if (attempt == 1) {
      attempt = 2;
      hint_offered = hint != nullptr;
      // The offer is set first, because it decides whether the key line names F2.
      write_wait_keys(hint_offered ? kWaitKeysWithHint : kWaitKeys);
      if (WAIT_AFTER_MISS(k) == TutorStep::kQuit) {
        return finish(TutorStep::kQuit);
      }
      // Replaces the wait keys with the choice bar and empty brackets; PICK_CHOICE then puts the
      // first pick's star back.
      RESET_CHOICE_ROWS();
      continue;
    }
    // After a second miss the reader sees the explanation of that choice first, and the best
    // answer only after Space.
    if (WAIT_AFTER_ANSWER(k, attr::kWrong) == TutorStep::kQuit) {
      return finish(TutorStep::kQuit);
    }
    close_explanation();
    mark_best();
    SHOW_CHOICE_TEXT(best, attr::kRight);
    return finish(WAIT_AFTER_ANSWER(best, attr::kRight));
  }
}

}  // namespace tutorial
