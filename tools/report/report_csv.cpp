/*
 * Writes classes as CSV in two shapes: a row per attempt with its totals and topic figures, and a
 * row per question with its shares. Each public function writes the header once and then goes
 * through the tests in the order given, so their rows follow one another and are told apart by the
 * test column. Rows are built as vectors of strings whose order has to match the header, and
 * write_csv_row puts each one out.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "formats/status_text.h"
#include "tools/report/csv_row.h"
#include "tools/report/report_output.h"
#include "tools/report/report_text.h"

namespace report {
namespace {

// The pattern has to take exactly one double; the result is held to 31 characters.
std::string number(double value, const char* pattern) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

void write_attempt_rows(const ClassRead& read, std::ostream& out) {
  for (const Attempt& a : read.attempts) {
    std::vector<std::string> row = {
        csv_text(a.name),
        csv_text(a.folder),
        csv_text(a.file),
        std::to_string(a.test),
        format_date(a.time, false),
        std::to_string(a.record.status),
        status_text(a.record.status),
        std::to_string(a.record.seconds_left),
        std::to_string(time_used(a)),
        std::to_string(a.tally.correct),
        std::to_string(kQuestionCount),
        number(shown_percent(a.tally.correct, kQuestionCount), "%.1f")};
    // Three fields per topic, in the same topic order and the same order of fields as the header
    // in write_attempts_csv.
    for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
      row.push_back(std::to_string(a.tally.topic_questions[t]));
      row.push_back(std::to_string(a.tally.topic_correct[t]));
      row.push_back(number(
          shown_percent(a.tally.topic_correct[t], a.tally.topic_questions[t]),
          "%.1f"));
    }
    write_csv_row(row, out);
  }
}

void write_item_rows(const ItemAnalysis& items, std::ostream& out) {
  int n = items.attempts;
  for (const ItemFigures& item : items.items) {
    std::vector<std::string> row = {std::to_string(item.question),
                                    choice_letter(item.question, item.key),
                                    std::to_string(item.answered)};
    // With no attempt the shares are not defined: the fields stay empty.
    auto put_share = [&](double value) {
      row.push_back(n == 0 ? "" : number(value, "%.4f"));
    };
    // Shares are fractions, not percentages: 12 right of 30 attempts gives 0.4000.
    put_share(share(item.right, n));
    for (int c = 0; c < 4; ++c) {
      put_share(share(item.chose[c], n));
    }
    // A code outside 1 to 4 never enters answered, so what is left over counts as skipped.
    put_share(share(n - item.answered, n));
    // Below zero when the weaker group did better: 3 against 5 right in groups of 8 gives -0.2500.
    put_share(discrimination(item, items.group_size));
    row.push_back(std::to_string(items.test));
    write_csv_row(row, out);
  }
}

}  // namespace

void write_attempts_csv(const std::vector<ClassRead>& reads,
                        std::ostream& out) {
  std::vector<std::string> header = {
      "name",        "folder",       "file",
      "test",        "date",         "status",
      "status_text", "seconds_left", "time_used_seconds",
      "correct",     "questions",    "percent"};
  for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
    std::string topic = topic_field(t);
    header.push_back(topic + "_questions");
    header.push_back(topic + "_correct");
    header.push_back(topic + "_percent");
  }
  write_csv_row(header, out);
  for (const ClassRead& read : reads) {
    write_attempt_rows(read, out);
  }
}

void write_items_csv(const std::vector<ItemAnalysis>& tests,
                     std::ostream& out) {
  write_csv_row(
      {"question", "key", "answered", "facility", "share_A_F", "share_B_G",
       "share_C_H", "share_D_J", "skipped", "discrimination", "test"},
      out);
  for (const ItemAnalysis& items : tests) {
    write_item_rows(items, out);
  }
}

}  // namespace report
