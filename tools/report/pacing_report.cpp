// The pacing report: each attempt's seconds per passage, or with --items
// each question's median seconds over the attempts that have times.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "formats/pacing_tally.h"
#include "tools/report/csv_row.h"
#include "tools/report/report_text.h"
#include "tools/report/side_reports.h"

namespace report {
namespace {

using nlohmann::json;

// An attempt with its times and their tally. The pointer refers into the ClassRead the list was
// made from, so that class must outlive the list and its attempts must not be moved meanwhile.
struct AttemptPacing {
  const Attempt* attempt;
  QuestionTimes times;
  score::PacingTally tally;
};

// Keeps one entry per attempt in the order read, also for those without times, so a caller has to
// look at tally.has_times before it uses the figures.
std::vector<AttemptPacing> pacing_of(const ClassRead& read) {
  std::vector<AttemptPacing> list;
  for (const Attempt& a : read.attempts) {
    QuestionTimes times = attempt_times(a);
    list.push_back(
        {&a, times,
         score::tally_pacing(times, a.record.answers, a.record.seconds_left)});
  }
  return list;
}

// The times of the attempts that have any.
std::vector<QuestionTimes> recorded_times(const ClassRead& read) {
  // Copies rather than pointers, since the pacing list is gone once the loop ends. The size of
  // this list is later given as the number of attempts the medians stand on.
  std::vector<QuestionTimes> times;
  for (const AttemptPacing& p : pacing_of(read)) {
    if (p.tally.has_times) {
      times.push_back(p.times);
    }
  }
  return times;
}

}  // namespace

// Writes one entry per attempt as csv or json, and as a text table for a format of any other name.
// An attempt without times keeps its place in all three, with its figures empty, null or replaced
// by a phrase.
void write_pacing(const ClassRead& read,
                  const std::string& format,
                  bool csv_header,
                  std::ostream& out) {
  std::vector<AttemptPacing> list = pacing_of(read);
  if (format == "csv") {
    std::vector<std::string> header = {"name", "folder", "file", "test",
                                       "has_times"};
    // Passages count from 1, in the header as in the rows below; both loops share their bounds, so
    // that each figure falls under its own heading.
    for (int p = 1; p <= score::kPassageCount; ++p) {
      header.push_back("passage_" + std::to_string(p) + "_seconds");
    }
    header.push_back("total_seconds");
    if (csv_header) {
      write_csv_row(header, out);
    }
    for (const AttemptPacing& p : list) {
      const Attempt& a = *p.attempt;
      std::vector<std::string> row = {
          csv_text(a.name), csv_text(a.folder), csv_text(a.file),
          std::to_string(read.test), p.tally.has_times ? "yes" : "no"};
      // An attempt without times has no figures, rather than zeros.
      for (int s = 1; s <= score::kPassageCount; ++s) {
        row.push_back(p.tally.has_times
                          ? std::to_string(p.tally.passage_seconds[s])
                          : "");
      }
      row.push_back(p.tally.has_times ? std::to_string(p.tally.total_seconds)
                                      : "");
      write_csv_row(row, out);
    }
  } else if (format == "json") {
    json attempts = json::array();
    for (const AttemptPacing& p : list) {
      const Attempt& a = *p.attempt;
      json passages = json::array();
      for (int s = 1; s <= score::kPassageCount; ++s) {
        // Both branches are wrapped in json because the conditional needs one type. The array
        // keeps its length of kPassageCount, with nulls where there are no times.
        passages.push_back(p.tally.has_times ? json(p.tally.passage_seconds[s])
                                             : json(nullptr));
      }
      attempts.push_back(
          {{"name", a.name},
           {"folder", a.folder},
           {"file", a.file},
           {"has_times", p.tally.has_times},
           {"passage_seconds", passages},
           {"total_seconds",
            p.tally.has_times ? json(p.tally.total_seconds) : json(nullptr)}});
    }
    json document = {{"test", read.test},
                     {"even_pace_seconds", score::kEvenPaceSeconds},
                     {"attempts", attempts}};
    // Names and folders may hold bytes that are not UTF-8, on which dump throws by default; the
    // replace handler puts U+FFFD in their place.
    out << document.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
  } else {
    char line[200];
    std::snprintf(line, sizeof line, "%-23s %-32s %6s %6s %6s %6s %6s\n",
                  "NAME", "FILE", "P1", "P2", "P3", "P4", "TOTAL");
    out << line;
    for (const AttemptPacing& p : list) {
      const Attempt& a = *p.attempt;
      std::string name = printable(a.name);
      std::string file = printable(join(a.folder, a.file));
      if (!p.tally.has_times) {
        std::snprintf(line, sizeof line, "%-23s %-32s %s\n", name.c_str(),
                      file.c_str(), "no times recorded");
      } else {
        // Entry 0 is passed over: the passages sit at 1 to 4, matching P1 to P4 in the heading.
        const int* s = p.tally.passage_seconds;
        std::snprintf(line, sizeof line, "%-23s %-32s %6d %6d %6d %6d %6d\n",
                      name.c_str(), file.c_str(), s[1], s[2], s[3], s[4],
                      p.tally.total_seconds);
      }
      out << line;
    }
    std::snprintf(line, sizeof line,
                  "Seconds per passage; the even pace is %d.\n",
                  score::kEvenPaceSeconds);
    out << line;
  }
}

// Takes each question's median over the attempts with recorded times only, so that attempts
// without them have no part in it. The count n is one figure for the whole class, the same beside
// each question.
void write_pacing_items(const ClassRead& read,
                        const std::string& format,
                        bool csv_header,
                        std::ostream& out) {
  std::vector<QuestionTimes> times = recorded_times(read);
  int n = static_cast<int>(times.size());
  if (format == "csv") {
    if (csv_header) {
      write_csv_row({"question", "passage", "attempts_with_times",
                     "median_seconds", "test"},
                    out);
    }
    for (int q = 1; q <= kQuestionCount; ++q) {
      // Below zero stands for no median: the csv field is left empty, where json has null and the
      // text table a dash.
      double median = median_seconds(times, q);
      write_csv_row({std::to_string(q), std::to_string(score::passage_of(q)),
                     std::to_string(n), median < 0 ? "" : csv_decimal(median),
                     std::to_string(read.test)},
                    out);
    }
  } else if (format == "json") {
    json items = json::array();
    for (int q = 1; q <= kQuestionCount; ++q) {
      double median = median_seconds(times, q);
      items.push_back(
          {{"question", q},
           {"passage", score::passage_of(q)},
           {"median_seconds", median < 0 ? json(nullptr) : json(median)}});
    }
    json document = {
        {"test", read.test}, {"attempts_with_times", n}, {"items", items}};
    // The default dump is enough here, since the document holds only numbers, nulls and keys
    // written in this function.
    out << document.dump(2) << "\n";
  } else {
    out << "QUESTION  PASSAGE  MEDIAN SECONDS\n";
    for (int q = 1; q <= kQuestionCount; ++q) {
      double median = median_seconds(times, q);
      char line[96];
      if (median < 0) {
        std::snprintf(line, sizeof line, "%8d  %7d  %14s\n", q,
                      score::passage_of(q), "-");
      } else {
        std::snprintf(line, sizeof line, "%8d  %7d  %14.1f\n", q,
                      score::passage_of(q), median);
      }
      out << line;
    }
    out << "Medians over the " << n << " attempts with times.\n";
  }
}

}  // namespace report
