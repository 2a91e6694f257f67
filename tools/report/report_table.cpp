/*
 * Prints the class report as fixed-width text: for each test a block per attempt and then the
 * class means, or a table with one row per question. Lines are formatted one at a time and
 * streamed at once, so the order of the calls is the order on the screen. Names and paths taken
 * from files go through printable first, since they are written to a terminal.
 */
#include <cstdio>
#include <string>

#include "formats/status_text.h"
#include "tools/report/report_output.h"
#include "tools/report/report_text.h"

namespace report {
namespace {

constexpr int kBarWidth = 20;  // one cell for each 5%
// The longest folder path shown: a deeper one is cut as a long name is, so
// that each attempt keeps its lines.
constexpr size_t kPathCharacters = 230;

// The arguments go to a C variadic function, so each must match its pattern and a std::string has
// to be passed as c_str().
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  // Room for 255 bytes: anything longer is cut without notice and loses its newline as well. The
  // path in write_attempt is therefore streamed beside the formatted text, not through it.
  char line[256];
  std::snprintf(line, sizeof line, pattern, args...);
  return line;
}

// "  LABEL   correct of questions   percent%  bar": one attempt's figure.
std::string figure_line(const std::string& label, int correct, int questions) {
  return format("  %-18s %4d of %2d  %5.1f%%  %s\n", label.c_str(), correct,
                questions, score::percent_of(correct, questions),
                bar(correct, questions, kBarWidth).c_str());
}

// The class's figure: the mean correct per attempt.
std::string mean_line(const std::string& label,
                      long correct,
                      long questions,
                      int attempts) {
  // Needs at least one attempt, or both divisions fail. With 61 correct of 120 over 3 attempts the
  // line shows a mean of 20.3 of 40; the percentage and the bar come from the sums, not the
  // rounded mean, and the bar fills 20 * 61 / 120 = 10 cells.
  double mean = static_cast<double>(correct) / attempts;
  int per_attempt = static_cast<int>(questions / attempts);
  return format(
      "  %-18s %4.1f of %2d  %5.1f%%  %s\n", label.c_str(), mean, per_attempt,
      score::percent_of(static_cast<int>(correct), static_cast<int>(questions)),
      bar(static_cast<int>(correct), static_cast<int>(questions), kBarWidth)
          .c_str());
}

void write_attempt(const Attempt& attempt, std::ostream& out) {
  // Control characters are replaced before the path is cut, so the limit counts the characters
  // that are really printed.
  out << format("%-23s TEST #%-2d ", printable(attempt.name).c_str(),
                attempt.test)
      << cut_to(printable(join(attempt.folder, attempt.file)), kPathCharacters)
      << "\n";
  out << format("  %s  %-25s  time used %s\n",
                format_date(attempt.time, true).c_str(),
                status_text(attempt.record.status),
                format_time_used(time_used(attempt)).c_str());
  out << figure_line("TOTAL", attempt.tally.correct, kQuestionCount);
  for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
    out << figure_line(topic_name(t), attempt.tally.topic_correct[t],
                       attempt.tally.topic_questions[t]);
  }
  out << "\n";
}

void write_test_attempts(const ClassRead& read, std::ostream& out) {
  for (const Attempt& attempt : read.attempts) {
    write_attempt(attempt, out);
  }
  // The class's means leave out files without any answer, as the item
  // analysis does: a student who has not started is no weak score.
  int n = 0;
  long correct = 0;
  // Indexed by the topic number itself, so the tables must reach past kLastTopic.
  long topic_correct[score::kTopicTableSize] = {};
  long topic_questions[score::kTopicTableSize] = {};
  for (const Attempt& attempt : read.attempts) {
    if (!holds_answer(attempt)) {
      continue;
    }
    ++n;
    correct += attempt.tally.correct;
    for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
      topic_correct[t] += attempt.tally.topic_correct[t];
      topic_questions[t] += attempt.tally.topic_questions[t];
    }
  }
  // Without an attempt to average, the test ends after its blocks; this also keeps mean_line from
  // dividing by zero.
  if (n == 0) {
    return;
  }
  out << format(
      "CLASS, TEST #%d: %d attempt%s with answers, mean per attempt\n",
      read.test, n, n == 1 ? "" : "s");
  out << mean_line("TOTAL", correct, static_cast<long>(kQuestionCount) * n, n);
  for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
    out << mean_line(topic_name(t), topic_correct[t], topic_questions[t], n);
  }
}

void write_test_items(const ItemAnalysis& items, std::ostream& out) {
  out << format(
      "ITEMS, TEST #%d: %d attempt%s with answers; top and bottom groups of "
      "%d (%d%%)\n",
      items.test, items.attempts, items.attempts == 1 ? "" : "s",
      items.group_size, kGroupPercent);
  // Heading, dash row and figures must keep the same widths: a choice takes two spaces, the star
  // or a blank, and four characters, seven in all like the %7s of the dash row.
  out << "   Q  KEY  ANSWERED  FACILITY    A/F    B/G    C/H    D/J  SKIPPED"
         "  DISCRIM\n";
  int n = items.attempts;
  for (const ItemFigures& item : items.items) {
    out << format("%4d  %-3s  %8d", item.question,
                  choice_letter(item.question, item.key), item.answered);
    // No attempts means no denominator for the shares, but the question and its key are still
    // listed.
    if (n == 0) {
      out << format("  %8s%7s%7s%7s%7s  %7s  %7s\n", "-", "-", "-", "-", "-",
                    "-", "-");
      continue;
    }
    out << format("  %8.2f", share(item.right, n));
    // The key's share is starred, so that a wrong choice that draws more
    // stands out beside it.
    for (int c = 1; c <= 4; ++c) {
      out << format("  %s%4.2f", c == item.key ? "*" : " ",
                    share(item.chose[c - 1], n));
    }
    // Skipped is what is left after the answered: with 10 attempts and 7 answers, the share of 3
    // in 10.
    out << format("  %7.2f  %7.2f\n", share(n - item.answered, n),
                  discrimination(item, items.group_size));
  }
}

}  // namespace

void write_attempts_table(const std::vector<ClassRead>& reads,
                          std::ostream& out) {
  for (size_t i = 0; i < reads.size(); ++i) {
    // A read without attempts prints nothing, so it gets no separating line either.
    if (i > 0 && !reads[i].attempts.empty()) {
      out << "\n";
    }
    write_test_attempts(reads[i], out);
  }
}

void write_items_table(const std::vector<ItemAnalysis>& tests,
                       std::ostream& out) {
  for (size_t i = 0; i < tests.size(); ++i) {
    // Every test prints at least its headings here, so the blank line needs no check for content.
    if (i > 0) {
      out << "\n";
    }
    write_test_items(tests[i], out);
  }
}

}  // namespace report
