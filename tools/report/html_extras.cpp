/*
 * Works out the skills and pacing sections of the page as rows of ready text and bar values; the
 * drawing is done elsewhere, by write_row_section. Both go through the attempts of one ClassRead,
 * gather sums or lists, and turn them into rows only at the end. A section without rows is how
 * "nothing to show" is passed on, since write_row_section then writes nothing. html_extras ties
 * them together and decides whether a skill file is there to be read.
 */
#include "tools/report/html_extras.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

#include "formats/pacing_tally.h"
#include "formats/skill_tally.h"
#include "tools/report/report_text.h"
#include "tools/report/side_reports.h"

namespace report {
namespace {

struct Sums {
  long correct = 0;
  long questions = 0;
};

// Serves both the sort and the bar, so the order of the rows agrees with the values drawn.
double percent(const Sums& s) {
  return shown_percent(static_cast<int>(s.correct),
                       static_cast<int>(s.questions));
}

// Rows of one kind, weakest first; ties keep the order given.
void add_rows(const std::vector<std::pair<std::string, Sums>>& list,
              const char* kind,
              int attempts,
              RowSection& section) {
  std::vector<size_t> order;
  for (size_t i = 0; i < list.size(); ++i) {
    // A skill that no question uses has no percentage and gets no row.
    if (list[i].second.questions > 0) {
      order.push_back(i);
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return percent(list[a].second) < percent(list[b].second);
  });
  for (size_t i : order) {
    const Sums& s = list[i].second;
    ChartRow row;
    row.label = list[i].first;
    row.value = percent(s);
    row.value_text = html_number("%.1f", row.value) + "%";
    // attempts must be above 0 here; skill_section returns early otherwise. The sums run over all
    // attempts, so dividing brings them back to one: 360 questions over 30 attempts are shown as
    // 12.
    row.cells = {kind,
                 html_number("%.1f", static_cast<double>(s.correct) / attempts),
                 std::to_string(s.questions / attempts)};
    section.rows.push_back(row);
  }
}

// Seconds as m:ss, to the nearest second.
std::string minutes_text(double seconds) {
  // Rounded before the split, so that 59.6 gives 1:00 and not 0:60; 525 gives 8:45.
  long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

// Takes a copy, so sorting leaves the caller's list as it was. The list must not be empty. An even
// count averages the middle two and keeps the half: 500 and 511 give 505.5.
double median(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

RowSection skill_section(const ClassRead& read, const SkillTable& skills) {
  RowSection section;
  section.id = "skills";
  section.title = "Skills, weakest first";
  section.note =
      "Mean percentage correct per reading skill over the attempts with "
      "answers: the categories, then the tag words.";
  section.label_heading = "Skill";
  section.value_heading = "Mean percent";
  section.extra_headings = {"Kind", "Mean correct", "Questions"};
  section.unit = "%";
  std::vector<std::pair<std::string, Sums>> categories, tags;
  // Categories are numbered from 1 in the names and the tally but stored from 0 here, hence c - 1
  // below; tags count from 0 throughout.
  for (int c = 1; c <= kSkillCategoryCount; ++c) {
    categories.push_back({kSkillCategoryNames[c], {}});
  }
  for (int g = 0; g < kSkillTagCount; ++g) {
    tags.push_back({kSkillTags[g].word, {}});
  }
  int attempts = 0;
  for (const Attempt& a : read.attempts) {
    // Blank attempts are left out of both the sums and the divisor, so they do not pull the means
    // down.
    if (!holds_answer(a)) {
      continue;
    }
    ++attempts;
    score::SkillTally t =
        score::tally_skills(a.record.answers, read.key.table, skills);
    for (int c = 1; c <= kSkillCategoryCount; ++c) {
      categories[c - 1].second.correct += t.category[c].correct;
      categories[c - 1].second.questions += t.category[c].questions;
    }
    for (int g = 0; g < kSkillTagCount; ++g) {
      tags[g].second.correct += t.tag[g].correct;
      tags[g].second.questions += t.tag[g].questions;
    }
  }
  if (attempts == 0) {
    return section;
  }
  add_rows(categories, "category", attempts, section);
  add_rows(tags, "tag", attempts, section);
  return section;
}

RowSection pacing_section(const ClassRead& read) {
  RowSection section;
  section.id = "pacing";
  section.title = "Pacing: minutes per passage";
  section.label_heading = "Passage";
  section.value_heading = "Class median";
  section.reference_heading = "Even pace";
  section.extra_headings = {"Attempts with times"};
  section.unit = " min";
  // Indexed by passage number from 1; slot 0 stays empty.
  std::vector<int> seconds[score::kPassageCount + 1];
  for (const Attempt& a : read.attempts) {
    score::PacingTally tally = score::tally_pacing(
        attempt_times(a), a.record.answers, a.record.seconds_left);
    if (!tally.has_times) {
      continue;
    }
    for (int p = 1; p <= score::kPassageCount; ++p) {
      seconds[p].push_back(tally.passage_seconds[p]);
    }
  }
  // An attempt with times adds one value to every passage, so the first list's length holds for
  // all, and no median below meets an empty list.
  size_t with_times = seconds[1].size();
  if (with_times == 0) {
    return section;
  }
  section.note = "The median over the " + std::to_string(with_times) +
                 " attempt" + (with_times == 1 ? "" : "s") +
                 " with times of the minutes spent on each passage, against "
                 "the even pace of 35/4 minutes (" +
                 minutes_text(score::kEvenPaceSeconds) + ").";
  double most = score::kEvenPaceSeconds / 60.0;
  for (int p = 1; p <= score::kPassageCount; ++p) {
    double middle = median(seconds[p]);
    ChartRow row;
    row.label = "Passage " + std::to_string(p);
    row.value = middle / 60;
    row.value_text = minutes_text(middle);
    row.has_reference = true;
    row.reference = score::kEvenPaceSeconds / 60.0;
    row.reference_text = minutes_text(score::kEvenPaceSeconds);
    row.cells = {std::to_string(with_times)};
    section.rows.push_back(row);
    most = std::max(most, row.value);
  }
  // Quarters of whole minutes, at least 12 so that the even pace sits
  // inside the scale.
  section.scale_max = std::max(12.0, std::ceil(most / 4) * 4);
  return section;
}

HtmlExtras html_extras(const ClassRead& read, std::string& note) {
  HtmlExtras extras;
  // Done first, so that each early return below still hands back the pacing.
  extras.pacing = pacing_section(read);
  std::string path = skill_path(read.key);
  struct stat info;
  // Only a path with nothing at it counts as "no skill file". lstat does not follow links, so a
  // dangling link, like any other lstat error, goes on to read_skills, and a failure there ends up
  // in the note.
  if (path.empty() || (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)) {
    return extras;
  }
  SkillTable skills;
  std::string error;
  if (!read_skills(read, skills, path, error)) {
    note = error + "; the page has no skills section for test " +
           std::to_string(read.test);
    return extras;
  }
  extras.skills = skill_section(read, skills);
  return extras;
}

}  // namespace report
