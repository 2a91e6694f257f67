// The pass-over rule of the question screen: which questions each examine
// mode shows, and how a search that finds nothing is noticed at question 40.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/examine.h"

namespace explain_mode {
namespace {

// Feeds examine_question one question after another and checks both its verdict and the running
// SeenCounts. A question that is passed over adds to a count, a shown one sets both counts back to
// 0, and a search is given up when its count stands at exactly 40 on question 40. The counts have
// to live through a whole search, so verdicts takes them by reference and a test with several runs
// hands the same object to each.
constexpr int kBest = 2;

// The verdicts for questions first..last in the order the driver steps, an
// answer code of kBest marking a correct answer.
std::vector<Verdict> verdicts(int mode,
                              const std::vector<int>& numbers,
                              const std::string& answers,
                              SeenCounts& seen) {
  // Question n has its digit at index n - 1, so the numbers must lie between 1 and answers.size():
  // question 40 reads index 39.
  std::vector<Verdict> out;
  for (int number : numbers) {
    int chosen = answers[static_cast<size_t>(number - 1)] - '0';
    out.push_back(examine_question(mode, number, chosen, kBest, seen));
  }
  return out;
}

// Both ends are included, and a first above last counts down: run_of(40, 1) gives 40, 39 and so on
// to 1, the order of a search going back.
std::vector<int> run_of(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; first <= last ? n <= last : n >= last;
       n += first <= last ? 1 : -1) {
    numbers.push_back(n);
  }
  return numbers;
}

TEST(ExamineRule, EachModeShowsItsOwnQuestions) {
  struct Case {
    int mode;
    int chosen;
    Verdict verdict;
  } cases[] = {
      {kExamineAll, kBest, Verdict::kShow},
      {kExamineAll, 3, Verdict::kShow},
      {kExamineAll, 9, Verdict::kShow},
      {kExamineCorrect, kBest, Verdict::kShow},
      {kExamineCorrect, 1, Verdict::kPassOver},
      {kExamineCorrect, 0, Verdict::kPassOver},
      {kExamineCorrect, 9, Verdict::kPassOver},
      {kExamineCorrect, 6, Verdict::kPassOver},
      {kExamineIncorrect, kBest, Verdict::kPassOver},
      {kExamineIncorrect, 4, Verdict::kShow},
      {kExamineIncorrect, 0, Verdict::kShow},
      {kExamineIncorrect, 9, Verdict::kShow},
  };
  for (const Case& c : cases) {
    // Fresh counts for each row, and question 7 rather than 40, keep the end-of-search rule out of
    // this table.
    SeenCounts seen;
    EXPECT_EQ(examine_question(c.mode, 7, c.chosen, kBest, seen), c.verdict)
        << "mode " << c.mode << ", code " << c.chosen;
  }
}

TEST(ExamineRule, CountsSplitByAnswerAndRestartWhenAQuestionIsShown) {
  SeenCounts seen;
  examine_question(kExamineCorrect, 1, 1, kBest, seen);
  // Code 9 is not one of the four choices, yet it counts as incorrect just as the wrong choice 1
  // does.
  examine_question(kExamineCorrect, 2, 9, kBest, seen);
  EXPECT_EQ(seen.incorrect, 2);
  EXPECT_EQ(seen.correct, 0);
  EXPECT_EQ(examine_question(kExamineCorrect, 3, kBest, kBest, seen),
            Verdict::kShow);
  EXPECT_EQ(seen.correct, 0);
  EXPECT_EQ(seen.incorrect, 0);
  examine_question(kExamineIncorrect, 4, kBest, kBest, seen);
  EXPECT_EQ(seen.correct, 1);
}

TEST(ExamineRule, IncorrectModeWithEveryAnswerCorrectFromQuestion1FindsNone) {
  // The parentheses matter: braces would make a string of just two characters, with the codes 40
  // and 50.
  const std::string all_correct(40, '0' + kBest);
  SeenCounts seen;
  std::vector<Verdict> got =
      verdicts(kExamineIncorrect, run_of(1, 40), all_correct, seen);
  std::vector<Verdict> want(39, Verdict::kPassOver);
  want.push_back(Verdict::kNoneIncorrect);
  EXPECT_EQ(got, want);
}

TEST(ExamineRule, ASearchFromQuestion11NeverReachesTheCount) {
  const std::string all_correct(40, '0' + kBest);
  // One set of counts runs through all three passes: 30 at the first 40, 31 when the way back
  // starts there, 70 at question 1 and 110 at the last 40. A rule of "40 or more" would end the
  // search there and fail this test.
  SeenCounts seen;
  // Forward to 40, back to 1, forward to 40 again: never exactly 40 at 40.
  for (const auto& run : {run_of(11, 40), run_of(40, 1), run_of(1, 40)}) {
    for (Verdict v : verdicts(kExamineIncorrect, run, all_correct, seen)) {
      EXPECT_EQ(v, Verdict::kPassOver);
    }
  }
}

TEST(ExamineRule, CorrectModeWithOnlyQuestion1CorrectEndsAtTheSecondPassOf40) {
  // The leading 2 stands for question 1 and keeps the later answers at index number - 1.
  const std::string answers = "2" + std::string(39, '1');
  SeenCounts seen;
  EXPECT_EQ(examine_question(kExamineCorrect, 1, kBest, kBest, seen),
            Verdict::kShow);
  // Question 1 was shown and cleared the counts, so questions 2 to 40 bring them to 39, one short.
  // Examining 40 again makes the fortieth.
  std::vector<Verdict> forward =
      verdicts(kExamineCorrect, run_of(2, 40), answers, seen);
  EXPECT_EQ(forward, std::vector<Verdict>(39, Verdict::kPassOver));
  // After the last-question notice the search turns back at question 40.
  EXPECT_EQ(examine_question(kExamineCorrect, 40, 1, kBest, seen),
            Verdict::kNoneCorrect);
}

TEST(ExamineRule, AllModeNeverEndsASearch) {
  // Each half starts one short of 40 on question 40, where another mode could give up its search.
  SeenCounts seen{39, 0};
  EXPECT_EQ(examine_question(kExamineAll, 40, kBest, kBest, seen),
            Verdict::kShow);
  seen = SeenCounts{0, 39};
  EXPECT_EQ(examine_question(kExamineAll, 40, 1, kBest, seen), Verdict::kShow);
}

}  // namespace
}  // namespace explain_mode
