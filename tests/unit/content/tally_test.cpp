/*
 * Tests the scoring arithmetic: the percentage, the totals and the counts for each topic. The
 * helpers turn strings of 40 digits into the two arrays that score_answers takes, with the key in
 * the first 40 slots of the analysis table and the topics from kTopicSlot on. Each scoring test
 * fills both arrays, scores them once and checks the tally by topic number.
 */
#include "formats/tally.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

using score::percent_of;
using score::score_answers;

// Fills a table of 80 slots from 40 key digits and 40 topic digits.
void fill_analysis(int16_t table[score::kAnalysisSlots],
                   const std::string& key,
                   const std::string& topics) {
  // Both strings need at least 40 characters, because each is indexed by question without a length
  // check.
  for (int q = 0; q < kQuestionCount; ++q) {
    table[q] = static_cast<int16_t>(key[q] - '0');
    table[score::kTopicSlot + q] = static_cast<int16_t>(topics[q] - '0');
  }
}

void fill_answers(int16_t answers[kQuestionCount], const std::string& codes) {
  for (int q = 0; q < kQuestionCount; ++q) {
    answers[q] = static_cast<int16_t>(codes[q] - '0');
  }
}

const std::string kKey = "1234123412341234123412341234123412341234";
const std::string kTenEach = std::string(10, '1') + std::string(10, '2') +
                             std::string(10, '3') + std::string(10, '4');

struct PercentCase {
  int part, whole;
  float expected;
};

void PrintTo(const PercentCase& c, std::ostream* out) {
  *out << c.part << " of " << c.whole;
}

class Percent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percent, IsPartOfWholeTimesHundred) {
  const PercentCase& c = GetParam();
  EXPECT_FLOAT_EQ(percent_of(c.part, c.whole), c.expected)
      << c.part << "/" << c.whole;
}

// 0 of 0 must give 0 and not a division by zero, as happens for a topic without questions. The
// thirds and twelfths have no exact float value, so the test compares with EXPECT_FLOAT_EQ.
INSTANTIATE_TEST_SUITE_P(Table,
                         Percent,
                         ::testing::Values(PercentCase{40, 40, 100.0f},
                                           PercentCase{37, 40, 92.5f},
                                           PercentCase{1, 40, 2.5f},
                                           PercentCase{0, 40, 0.0f},
                                           PercentCase{7, 10, 70.0f},
                                           PercentCase{1, 3, 100.0f / 3},
                                           PercentCase{5, 12, 500.0f / 12},
                                           // A topic with no questions.
                                           PercentCase{0, 0, 0.0f}));

TEST(ScoreAnswers, CountsOnlyAnswersEqualToTheKey) {
  int16_t table[score::kAnalysisSlots];
  fill_analysis(table, kKey, kTenEach);
  int16_t answers[kQuestionCount];
  // Right on the first three of each ten, then wrong, skipped (9) and
  // unanswered (0) ones.
  std::string codes;
  // Of every ten questions three are right, three wrong, two skipped and two unanswered. The wrong
  // code is key % 4 + 1, which can never equal the key: 1 gives 2, and 4 gives 1.
  for (int q = 0; q < kQuestionCount; ++q) {
    int in_topic = q % 10;
    char code = in_topic < 3   ? kKey[q]
                : in_topic < 6 ? static_cast<char>('1' + (kKey[q] - '0') % 4)
                : in_topic < 8 ? '9'
                               : '0';
    codes += code;
  }
  fill_answers(answers, codes);
  score::Tally tally = score_answers(answers, table);
  // Three right answers in each of four topics make 12; skipped and unanswered questions still
  // count among the ten questions of their topic.
  EXPECT_EQ(tally.correct, 12);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(tally.topic_questions[t], 10) << t;
    EXPECT_EQ(tally.topic_correct[t], 3) << t;
  }
}

TEST(ScoreAnswers, TopicsComeFromTheTableNotFromPositions) {
  int16_t table[score::kAnalysisSlots];
  // Topic 1 covers questions 1 to 12 here. Code that took the topic from the position, ten to
  // each, would count 10 and 10 instead of 12 and 8.
  std::string topics = std::string(12, '1') + std::string(8, '2') +
                       std::string(10, '3') + std::string(10, '4');
  fill_analysis(table, kKey, topics);
  int16_t answers[kQuestionCount];
  fill_answers(answers, kKey);
  score::Tally tally = score_answers(answers, table);
  EXPECT_EQ(tally.topic_questions[1], 12);
  EXPECT_EQ(tally.topic_correct[1], 12);
  EXPECT_EQ(tally.topic_questions[2], 8);
  EXPECT_EQ(tally.correct, 40);
}

TEST(ScoreAnswers, TopicsOutsideOneToFourCountInTheTotalOnly) {
  int16_t table[score::kAnalysisSlots];
  // Questions 31 to 40 carry topics 0, 5, 6, 7, 8 and 9, and one negative
  // slot that a damaged table might hold.
  std::string topics = std::string(10, '1') + std::string(10, '2') +
                       std::string(10, '3') + "0567890956";
  fill_analysis(table, kKey, topics);
  // Replaces the last topic digit with a negative number, which the digit string cannot express.
  // Used as an index without a range check, it would reach before the start of the counters.
  table[score::kTopicSlot + 39] = -3;
  int16_t answers[kQuestionCount];
  fill_answers(answers, kKey);
  score::Tally tally = score_answers(answers, table);
  EXPECT_EQ(tally.correct, 40);
  EXPECT_EQ(tally.topic_questions[4], 0);
  EXPECT_EQ(tally.topic_correct[4], 0);
  // These counters exist in the tally but belong to no topic, so they must stay 0 although
  // questions carry the topics 0, 5 and 6.
  for (int slot : {0, 5, 6}) {
    EXPECT_EQ(tally.topic_questions[slot], 0) << slot;
    EXPECT_EQ(tally.topic_correct[slot], 0) << slot;
  }
}

TEST(TopicNames, AreThirtyCharacters) {
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(std::string(score::kTopicNames[t]).size(), 30u) << t;
  }
}

}  // namespace
