/*
 * Builds each JSON document whole in memory and prints it through write_document, where both
 * public writers end. Attempts of all the reads go into one flat array, each carrying its own test
 * number, while item analyses stay one object per test. Percentages pass through shown_percent and
 * so have one rounded decimal; shares and discrimination are written as computed, or as null when
 * no attempt was analysed.
 */
#include <nlohmann/json.hpp>

#include <string>

#include "formats/status_text.h"
#include "tools/report/report_output.h"
#include "tools/report/report_text.h"

namespace report {
namespace {

using nlohmann::json;

// Names are bytes from the score files: any that are not UTF-8 are shown
// as U+FFFD rather than making the document invalid.
void write_document(const json& document, std::ostream& out) {
  // Indents by two spaces and leaves valid non-ASCII text unescaped. The library's default strict
  // handler would throw on a bad byte.
  out << document.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
}

json topic_figures(int topic, int questions, int correct) {
  // Each inner pair starts with a string, which is what makes the library build an object here and
  // not an array of arrays.
  return {{"topic", topic},
          {"name", topic_name(topic)},
          {"questions", questions},
          {"correct", correct},
          {"percent", shown_percent(correct, questions)}};
}

void add_attempts(const ClassRead& read, json& attempts) {
  for (const Attempt& a : read.attempts) {
    json topics = json::array();
    for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
      topics.push_back(topic_figures(t, a.tally.topic_questions[t],
                                     a.tally.topic_correct[t]));
    }
    // The time used is the plain difference, without the range check of format_time_used: a value
    // that the table shows as "--:--" appears here as a number.
    attempts.push_back(
        {{"name", a.name},
         {"folder", a.folder},
         {"file", a.file},
         {"test", a.test},
         {"key_file", a.key_file},
         {"date", format_date(a.time, false)},
         {"status", a.record.status},
         {"status_text", status_text(a.record.status)},
         {"seconds_left", a.record.seconds_left},
         {"time_used_seconds", time_used(a)},
         {"correct", a.tally.correct},
         {"questions", kQuestionCount},
         {"percent", shown_percent(a.tally.correct, kQuestionCount)},
         {"topics", topics}});
  }
}

json items_document(const ItemAnalysis& items) {
  int n = items.attempts;
  // The value is worked out before this is called, so share and discrimination run with n = 0 too;
  // only their result is dropped for null.
  auto share_or_null = [n](double value) {
    return n == 0 ? json(nullptr) : json(value);
  };
  json list = json::array();
  for (const ItemFigures& item : items.items) {
    json shares = json::array();
    std::string letters;
    // Choices count from 1 but chose from 0. Letters and shares grow together, so the letter at
    // one position names the share at the same position.
    for (int c = 1; c <= 4; ++c) {
      shares.push_back(share_or_null(share(item.chose[c - 1], n)));
      letters += choice_letter(item.question, c);
    }
    list.push_back({{"question", item.question},
                    {"key", choice_letter(item.question, item.key)},
                    {"key_code", item.key},
                    {"letters", letters},
                    {"answered", item.answered},
                    {"right", item.right},
                    {"facility", share_or_null(share(item.right, n))},
                    {"shares", shares},
                    {"skipped", share_or_null(share(n - item.answered, n))},
                    {"discrimination",
                     share_or_null(discrimination(item, items.group_size))}});
  }
  return {{"test", items.test},
          {"attempts_analysed", n},
          {"group_size", items.group_size},
          {"group_percent", kGroupPercent},
          {"items", list}};
}

}  // namespace

void write_attempts_json(const std::vector<ClassRead>& reads,
                         std::ostream& out) {
  json attempts = json::array();
  for (const ClassRead& read : reads) {
    add_attempts(read, attempts);
  }
  // The key of the first test read; each attempt names its own.
  std::string key_file = reads.empty() ? "" : reads.front().key.source;
  write_document({{"key_file", key_file}, {"attempts", attempts}}, out);
}

void write_items_json(const std::vector<ItemAnalysis>& tests,
                      std::ostream& out) {
  // A list of no tests also takes the path below and gives an empty "tests" array.
  if (tests.size() == 1) {
    write_document(items_document(tests.front()), out);
    return;
  }
  json list = json::array();
  for (const ItemAnalysis& items : tests) {
    list.push_back(items_document(items));
  }
  write_document({{"tests", list}}, out);
}

}  // namespace report
