/*
 * Draws one question into the windows that are already on the screen and supplies the keys for
 * answering it. show_question reads the record from the global sitting's buffer, moves the passage
 * strip to the record's passage, then fills the labels, the text and the choice bar. The sitting
 * must be open and the question file loaded first. viewer_keys is the one list behind both
 * act_on_viewer_key and choice_selector.
 */
#include "question/question_screen.h"

#include <cstdio>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "question/sitting.h"
#include "windows/windows.h"

namespace question {
namespace {

// The topic number is the index, so slot 0 holds the blank name that topic_name gives for a number
// outside 1 to 4.
constexpr const char* kTopicNames[] = {
    " ",
    " PROSE FICTION    ",
    " HUMANITIES       ",
    " SOCIAL STUDIES   ",
    " NATURAL SCIENCES ",
};

constexpr int kBracketRow = 22;  // window 0

}  // namespace

const char* topic_name(int topic) {
  return topic >= 1 && topic <= 4 ? kTopicNames[topic] : kTopicNames[0];
}

QuestionRecord show_question(int start) {
  const QuestionProgram& p = *sitting.program;
  const QuestionRecord record = read_record(*sitting.questions, start);
  FOLLOW_PASSAGE(*sitting.passage, record.passage, p.passage_rule);

  char number[16];
  std::snprintf(number, sizeof number, p.number_format, record.number);
  WINDOW_XY(win::kFrame, 9, 2);
  WINDOW_PUTS(win::kFrame, "QUESTION: ", attr::kNormal);
  WINDOW_XY(win::kFrame, 9, 12);
  WINDOW_PUTS(win::kFrame, number, attr::kYellow);

  WINDOW_XY(win::kFrame, 0, 2);
  WINDOW_PUTS(win::kFrame, "STUDENT: ", attr::kNormal);
  WINDOW_XY(win::kFrame, 0, 11);
  WINDOW_PUTS_PLAIN(win::kFrame, sitting.score.name, attr::kCyan);

  if (p.shows_topic) {
    WINDOW_XY(win::kFrame, 0, 51);
    WINDOW_PUTS(win::kFrame, "TOPIC: ", attr::kNormal);
    // "TOPIC: " fills columns 51 to 57, and the name's leading space lands on its last blank, so
    // the letters start at column 58.
    WINDOW_XY(win::kFrame, 0, 57);
    WINDOW_PUTS(win::kFrame, topic_name(record.topic), attr::kCyan);
  }

  // A shorter question would otherwise leave lines of the one before it below its own text.
  CLEAR_WINDOW(win::kQuestion);
  WINDOW_XY(win::kQuestion, 0, 0);
  for (int i = 1; i <= record.text_lines; ++i) {
    WINDOW_PUTS(win::kQuestion, sitting.questions->line(start + i),
                attr::kCyan);
  }

  WINDOW_XY(win::kFrame, 21, 0);
  WINDOW_PUTS(win::kFrame, p.choice_bars[record.letter_set], attr::kNormal);
  return record;
}

// The actions capture nothing and read the global sitting when the key is pressed, so a list made
// earlier still acts on the current buffers.
std::vector<SelectorKey> viewer_keys() {
  return {
      {keys::kF1,
       [] { SHOW_HELP_PAGE(*sitting.help, 1, sitting.program->help_viewer); }},
      {keys::kHome, [] { SHOW_PASSAGE_FULL(*sitting.passage); }},
      {keys::kUp, [] { SCROLL_PASSAGE(*sitting.passage, +1); }},
      {keys::kDown, [] { SCROLL_PASSAGE(*sitting.passage, -1); }},
  };
}

bool act_on_viewer_key(int scan) {
  for (const SelectorKey& k : viewer_keys()) {
    if (k.scan == scan) {
      k.action();
      return true;
    }
  }
  return false;
}

MarkSelector choice_selector(int letter_set) {
  const QuestionProgram& p = *sitting.program;
  MarkSelector s;
  s.window = win::kFrame;
  s.rows = {kBracketRow};
  s.cols = p.mark_columns;
  // Letter set 1 takes the second group of letter keys, and any other number takes the first.
  s.letters = p.letter_keys[letter_set == 1 ? 1 : 0];
  s.keys = viewer_keys();
  s.keys.push_back({keys::kLeft, {}, -1});
  s.keys.push_back({keys::kRight, {}, +1});
  return s;
}

}  // namespace question
