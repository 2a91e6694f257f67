/*
 * Turns a class's attempts into an HTML page of totals, topics, questions, choices, students and
 * skipped files. write_test is the centre: it takes the class figures once, runs the item analysis
 * on the same answered attempts, and hands both to section writers that put markup straight on the
 * stream, so the order of its calls is the order of the page. Topics, skills and pacing go through
 * RowSection instead and are drawn by write_row_section. The scope string keeps ids apart when
 * several tests share a page.
 */
#include "tools/report/report_html.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "formats/status_text.h"
#include "tools/report/html_charts.h"
#include "tools/report/item_analysis.h"
#include "tools/report/report_text.h"

namespace report {
namespace {

// The attempts that hold an answer, on which the class's figures stand, as
// in the table's means and the item analysis.
struct ClassFigures {
  int attempts = 0;
  std::array<int, 41> counts{};
  double mean = 0;
  double median = 0;
  long topic_correct[score::kTopicTableSize] = {};
  long topic_questions[score::kTopicTableSize] = {};
};

// Gathers the figures in one pass over the attempts. With no answered attempt the mean and median
// stay 0 and attempts is 0, which is what callers test before they show them.
ClassFigures class_figures(const ClassRead& read) {
  ClassFigures f;
  std::vector<int> totals;
  for (const Attempt& a : read.attempts) {
    if (!holds_answer(a)) {
      continue;
    }
    totals.push_back(a.tally.correct);
    // Totals are held to 0 to 40 because a value outside would write past the array; the mean and
    // median take them as they are.
    ++f.counts[std::min(std::max<int>(a.tally.correct, 0), 40)];
    for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
      f.topic_correct[t] += a.tally.topic_correct[t];
      f.topic_questions[t] += a.tally.topic_questions[t];
    }
  }
  f.attempts = static_cast<int>(totals.size());
  if (totals.empty()) {
    return f;
  }
  long sum = 0;
  for (int total : totals) {
    sum += total;
  }
  f.mean = static_cast<double>(sum) / f.attempts;
  std::sort(totals.begin(), totals.end());
  size_t mid = totals.size() / 2;
  // After the sort an even count takes the mean of the middle two: 20, 25, 28, 31 has mid 2 and
  // gives (25 + 28) / 2.0 = 26.5.
  f.median = totals.size() % 2 == 1 ? totals[mid]
                                    : (totals[mid - 1] + totals[mid]) / 2.0;
  return f;
}

std::string one_decimal(double value) {
  return html_number("%.1f", value);
}

std::string share_text(double value) {
  return html_number("%.2f", value);
}

// Counts every attempt read beside those with answers, so the two may differ. scope goes into the
// ids unescaped, which holds as long as it is empty or of the form test-N-.
void write_summary(const ClassRead& read,
                   const ClassFigures& f,
                   const std::string& scope,
                   std::ostream& out) {
  out << "<dl class=\"summary\">\n"
      << "<dt>Attempts read</dt><dd id=\"" << scope << "attempts-read\">"
      << read.attempts.size() << "</dd>\n"
      << "<dt>Attempts with answers</dt><dd id=\"" << scope
      << "attempts-answered\">" << f.attempts << "</dd>\n"
      << "<dt>Folders or files skipped</dt><dd id=\"" << scope
      << "skipped-count\">" << read.skipped.size() << "</dd>\n"
      << "<dt>Key file</dt><dd>"
      << (read.key.source.empty() ? std::string("none")
                                  : html_text(read.key.source))
      << "</dd>\n</dl>\n";
  if (f.attempts == 0) {
    out << "<p id=\"" << scope
        << "no-attempts\">No attempt holds an answer yet: there are "
           "no class figures to show.</p>\n";
  }
}

void write_class_section(const ClassFigures& f,
                         const std::string& scope,
                         std::ostream& out) {
  write_section_start(scope + "class", "The class: totals", out);
  out << "<p>Over the " << f.attempts << " attempt"
      << (f.attempts == 1 ? "" : "s") << " with answers: mean <strong id=\""
      << scope << "class-mean\">" << one_decimal(f.mean)
      << "</strong>, median <strong id=\"" << scope << "class-median\">"
      << one_decimal(f.median) << "</strong> of 40.</p>\n<figure>\n";
  write_totals_histogram(f.counts, f.mean, f.median, scope, out);
  out << "</figure>\n<table id=\"" << scope
      << "class-table\">\n<caption>Attempts by total "
         "correct (totals that no attempt has are left out)</caption>\n"
         "<thead><tr><th scope=\"col\">Total correct</th><th "
         "scope=\"col\">Attempts</th></tr></thead>\n<tbody>\n";
  for (int t = 0; t <= 40; ++t) {
    if (f.counts[t] > 0) {
      out << "<tr><th scope=\"row\">" << t << "</th><td>" << f.counts[t]
          << "</td></tr>\n";
    }
  }
  out << "</tbody>\n</table>\n";
  write_section_end(out);
}

// Builds the rows without writing them. f.attempts must be above zero, since the cells divide by
// it, once in whole numbers; write_test sees to that.
RowSection topic_section(const ClassFigures& f, const std::string& scope) {
  RowSection section;
  section.id = scope + "topics";
  section.title = "Topics, weakest first";
  section.note =
      "Mean percentage correct per topic over the attempts with "
      "answers.";
  section.label_heading = "Topic";
  section.value_heading = "Mean percent";
  section.extra_headings = {"Mean correct", "Questions"};
  section.unit = "%";
  std::vector<int> topics;
  for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
    topics.push_back(t);
  }
  auto percent = [&](int t) {
    return score::percent_of(static_cast<int>(f.topic_correct[t]),
                             static_cast<int>(f.topic_questions[t]));
  };
  // Topics with equal percentages stay in topic order, which keeps the page the same from run to
  // run.
  std::stable_sort(topics.begin(), topics.end(),
                   [&](int a, int b) { return percent(a) < percent(b); });
  for (int t : topics) {
    ChartRow row;
    row.label = topic_name(t);
    row.value = percent(t);
    row.value_text = one_decimal(row.value) + "%";
    // Both sums run over the answered attempts, so dividing by their number gives figures per
    // attempt: 180 correct and 300 questions over 30 attempts show as 6.0 and 10.
    row.cells = {
        one_decimal(static_cast<double>(f.topic_correct[t]) / f.attempts),
        std::to_string(f.topic_questions[t] / f.attempts)};
    section.rows.push_back(row);
  }
  return section;
}

// Calls item_flag with the same arguments for the list and for the table, so that a question
// stands in the list exactly when its row is marked.
void write_items_section(const ItemAnalysis& items,
                         const std::string& scope,
                         std::ostream& out) {
  write_section_start(scope + "items", "Questions: facility and discrimination",
                      out);
  // The group sizes are filled in, but the limits of 0.30, 0.90 and 0.20 are plain text: a change
  // in what item_flag applies does not reach this sentence.
  out << "<p>Facility is the share of the " << items.attempts
      << " attempts with answers that chose the key; discrimination is the "
         "share right in the top "
      << items.group_size << " attempts by total less that in the bottom "
      << items.group_size << " (" << kGroupPercent
      << "% each). A question to look at has a facility below 0.30 or above "
         "0.90, or a discrimination below 0.20; it is a square in the "
         "chart.</p>\n<figure>\n";
  write_item_scatter(items, scope, out);
  out << "</figure>\n<h3 id=\"" << scope
      << "flagged-heading\">Questions to look at</h3>\n";
  // Collected first, because an empty result is written as a paragraph and not as a list; either
  // way the id is the same.
  std::string list;
  for (const ItemFigures& item : items.items) {
    std::string flag = item_flag(item, items.attempts, items.group_size);
    if (!flag.empty()) {
      list += "<li>Question " + std::to_string(item.question) + ": " +
              html_text(flag) + "</li>\n";
    }
  }
  if (list.empty()) {
    out << "<p id=\"" << scope << "flagged\">None.</p>\n";
  } else {
    out << "<ul id=\"" << scope << "flagged\">\n" << list << "</ul>\n";
  }
  out << "<table id=\"" << scope
      << "items-table\">\n<caption>Facility and discrimination "
         "per question</caption>\n<thead><tr><th scope=\"col\">Question</th>"
         "<th scope=\"col\">Key</th><th scope=\"col\">Facility</th><th "
         "scope=\"col\">Discrimination</th><th scope=\"col\" "
         "class=\"text\">To look at</th></tr></thead>\n<tbody>\n";
  for (const ItemFigures& item : items.items) {
    std::string flag = item_flag(item, items.attempts, items.group_size);
    out << "<tr" << (flag.empty() ? "" : " class=\"flag\"")
        << "><th scope=\"row\">" << item.question << "</th><td>"
        << choice_letter(item.question, item.key) << "</td><td>"
        << share_text(share(item.right, items.attempts)) << "</td><td>"
        << share_text(discrimination(item, items.group_size))
        << "</td><td class=\"text\">" << html_text(flag) << "</td></tr>\n";
  }
  out << "</tbody>\n</table>\n";
  write_section_end(out);
}

// Shows the four choices and the share without one, all over the same n, so that a row adds up to
// 1 apart from rounding.
void write_choices_section(const ItemAnalysis& items,
                           const std::string& scope,
                           std::ostream& out) {
  write_section_start(scope + "choices",
                      "Wrong choices: what each question drew", out);
  out << "<p>A wide part that is not the key is a choice that traps the "
         "class; the table names each wrong choice drawn by as many as the "
         "key or more.</p>\n<figure>\n";
  write_choice_bars(items, scope, out);
  out << "</figure>\n<table id=\"" << scope
      << "choices-table\">\n<caption>Share of each "
         "choice per question (the key underlined and starred)</caption>\n"
         "<thead><tr><th scope=\"col\">Question</th><th scope=\"col\">A/F</th>"
         "<th scope=\"col\">B/G</th><th scope=\"col\">C/H</th><th "
         "scope=\"col\">D/J</th><th scope=\"col\">No choice</th><th "
         "scope=\"col\" class=\"text\">Trap</th></tr>"
         "</thead>\n<tbody>\n";
  int n = items.attempts;
  for (const ItemFigures& item : items.items) {
    out << "<tr><th scope=\"row\">" << item.question << "</th>";
    for (int c = 1; c <= 4; ++c) {
      std::string cell = share_text(share(item.chose[c - 1], n));
      if (c == item.key) {
        out << "<td class=\"key\">*" << cell << "</td>";
      } else {
        out << "<td>" << cell << "</td>";
      }
    }
    // A wrong choice that draws at least as many as the key.
    std::string traps;
    // A key outside 1 to 4 has no count of its own and gives 0, so that the lookup stays inside
    // the array; each choice drawn at all is then listed.
    int key_count =
        item.key >= 1 && item.key <= 4 ? item.chose[item.key - 1] : 0;
    for (int c = 1; c <= 4; ++c) {
      // With counts 3, 12, 12, 3 and key 2, choice 3 is named because it equals the key's 12. The
      // test above zero keeps out choices nobody took when the key drew none either.
      if (c != item.key && item.chose[c - 1] > 0 &&
          item.chose[c - 1] >= key_count) {
        traps += std::string(traps.empty() ? "" : " ") +
                 choice_letter(item.question, c);
      }
    }
    out << "<td>" << share_text(share(n - item.answered, n))
        << "</td><td class=\"text\">" << traps << "</td></tr>\n";
  }
  out << "</tbody>\n</table>\n";
  write_section_end(out);
}

// One row per student folder: its latest attempt, and with the history its
// totals over attempts.
void write_students_section(const ClassRead& read,
                            bool history,
                            const std::string& scope,
                            std::ostream& out) {
  write_section_start(scope + "students", "Students", out);
  out << "<table id=\"" << scope
      << "students-table\">\n<caption>Each student's latest "
         "attempt"
      << (history ? ", and totals over attempts, oldest first" : "")
      << "</caption>\n<thead><tr><th scope=\"col\" class=\"text\">Name</th>"
         "<th scope=\"col\" class=\"text\">Folder</th><th scope=\"col\" "
         "class=\"text\">Status</th><th scope=\"col\">Total</th>";
  for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
    out << "<th scope=\"col\">" << html_text(topic_name(t)) << " %</th>";
  }
  if (history) {
    out << "<th scope=\"col\">Attempts</th><th scope=\"col\" "
           "class=\"text\">Totals over attempts</th>";
  }
  out << "</tr></thead>\n<tbody>\n";
  const std::vector<Attempt>& all = read.attempts;
  // Walks the attempts in runs of equal folders, taking the last of a run as the latest. This
  // needs each folder's attempts side by side, oldest first: for folders a, a, b the first run is
  // 0 to 1, its row shows attempt 1, and the next starts at 2. A folder split into two runs would
  // get two rows.
  for (size_t first = 0; first < all.size();) {
    size_t last = first;
    while (last + 1 < all.size() && all[last + 1].folder == all[first].folder) {
      ++last;
    }
    const Attempt& a = all[last];
    out << "<tr><th scope=\"row\" class=\"text\">" << html_text(a.name)
        << "</th><td class=\"text\">" << html_text(a.folder)
        << "</td><td class=\"text\">" << html_text(status_text(a.record.status))
        << "</td><td>" << a.tally.correct << "</td>";
    for (int t = score::kFirstTopic; t <= score::kLastTopic; ++t) {
      out << "<td>"
          << one_decimal(shown_percent(a.tally.topic_correct[t],
                                       a.tally.topic_questions[t]))
          << "</td>";
    }
    if (history) {
      // The whole run, including attempts that hold no answer, so these counts can add up to more
      // than the class figures rest on.
      std::vector<int> totals;
      for (size_t i = first; i <= last; ++i) {
        totals.push_back(all[i].tally.correct);
      }
      out << "<td>" << totals.size() << "</td><td class=\"text\">";
      write_trend(totals, out);
      out << "</td>";
    }
    out << "</tr>\n";
    first = last + 1;
  }
  out << "</tbody>\n</table>\n";
  write_section_end(out);
}

void write_skipped_section(const ClassRead& read,
                           const std::string& scope,
                           std::ostream& out) {
  // No heading either when nothing was skipped, so write_test can call this without a condition.
  if (read.skipped.empty()) {
    return;
  }
  write_section_start(scope + "skipped", "Folders and files skipped", out);
  out << "<p>These could not be read and are not in the figures above.</p>\n"
         "<ul id=\""
      << scope << "skipped-list\">\n";
  for (const Skipped& s : read.skipped) {
    out << "<li><code>" << html_text(s.path)
        << "</code>: " << html_text(s.reason) << "</li>\n";
  }
  out << "</ul>\n";
  write_section_end(out);
}

// Puts the scope before the id of a section built elsewhere. It works on a copy, so the caller's
// extras keep their own id; topic_section needs no such step, having set the scope itself.
RowSection scoped(RowSection section, const std::string& scope) {
  section.id = scope + section.id;
  return section;
}

// One test's summary and sections, every id led by `scope`.
void write_test(const ClassRead& read,
                const HtmlExtras& extras,
                bool history,
                const std::string& scope,
                std::ostream& out) {
  ClassFigures figures = class_figures(read);
  write_summary(read, figures, scope, out);
  // These stand on answered attempts and topic_section divides by their number, so with none they
  // are all left out and the summary says why.
  if (figures.attempts > 0) {
    ItemAnalysis items = analyse_items(read.attempts, read.key);
    write_class_section(figures, scope, out);
    write_row_section(topic_section(figures, scope), out);
    write_row_section(scoped(extras.skills, scope), out);
    write_items_section(items, scope, out);
    write_choices_section(items, scope, out);
  }
  // Needs only an attempt read: students whose files hold no answer yet are still listed with
  // their status.
  if (!read.attempts.empty()) {
    write_students_section(read, history, scope, out);
  }
  if (figures.attempts > 0) {
    write_row_section(scoped(extras.pacing, scope), out);
  }
  write_skipped_section(read, scope, out);
}

}  // namespace

// One test: the scope is empty, so the ids stand without a prefix.
void write_html_page(const ClassRead& read,
                     const HtmlOptions& options,
                     std::ostream& out) {
  write_page_start("Class report", out);
  out << "<h1>Class report</h1>\n";
  write_test(read, options.extras, options.history, "", out);
  write_page_end(out);
}

// Several tests on one page. Each test's read pointer must be set and its class alive until the
// call returns; an empty list gives a page with the main heading alone.
void write_html_page(const std::vector<HtmlTest>& tests,
                     bool history,
                     std::ostream& out) {
  // A lone test goes to the other overload, so its ids carry no test number and the page is the
  // same as that for a single class.
  if (tests.size() == 1) {
    HtmlOptions options;
    options.history = history;
    options.extras = tests[0].extras;
    write_html_page(*tests[0].read, options, out);
    return;
  }
  write_page_start("Class report", out);
  out << "<h1>Class report</h1>\n";
  for (const HtmlTest& test : tests) {
    // A group per test: its sections' ids are led by "test-N-", and a
    // heading names the test before them.
    std::string scope = "test-" + std::to_string(test.read->test) + "-";
    out << "<h2 id=\"" << scope << "heading\" class=\"test\">Test "
        << test.read->test << "</h2>\n";
    write_test(*test.read, test.extras, history, scope, out);
  }
  write_page_end(out);
}

}  // namespace report
