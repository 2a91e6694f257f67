// The skill report: each attempt's figures by category and tag word with
// the skills to practise next, or with --items each question's skill.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "formats/skill_tally.h"
#include "tools/report/csv_row.h"
#include "tools/report/report_text.h"
#include "tools/report/side_reports.h"

namespace report {
namespace {

using nlohmann::json;
using score::SkillFigures;
using score::SkillTally;

// All three attempt writers score through here, so they agree on what is right or missed. The key
// must belong to the same read as the attempt.
SkillTally tally_of(const Attempt& a,
                    const SkillTable& skills,
                    const ClassKey& key) {
  return score::tally_skills(a.record.answers, key.table, skills);
}

// Joins the numbers with the separator before each but the first, which is known by the text still
// being empty: 3 and 17 with ", " give "3, 17". An empty list gives empty text.
std::string numbers(const std::vector<int>& list, const char* separator) {
  std::string text;
  for (int n : list) {
    text += (text.empty() ? "" : separator) + std::to_string(n);
  }
  return text;
}

// The widths of 34, 9, 9 and 9 are those of the heading in skills_table; change both together.
std::string table_line(const std::string& label, const SkillFigures& f) {
  char line[160];
  std::snprintf(line, sizeof line, "  %-34s%9d%9d%9.1f\n", label.c_str(),
                f.questions, f.correct, shown_percent(f.correct, f.questions));
  return line;
}

// The practise rank (1 or 2) of the tag, 0 when it is not one of them.
int practise_rank(const SkillTally& t, int tag) {
  // The order of practise_next is the rank: if it holds tags 5 and 2, tag 5 gets 1, tag 2 gets 2
  // and any other tag 0.
  for (size_t i = 0; i < t.practise_next.size(); ++i) {
    if (t.practise_next[i] == tag) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

void skills_table(const ClassRead& read,
                  const SkillTable& skills,
                  std::ostream& out) {
  for (const Attempt& a : read.attempts) {
    SkillTally t = tally_of(a, skills, read.key);
    out << printable(a.name) << "  " << printable(join(a.folder, a.file))
        << "\n";
    char heading[96];
    std::snprintf(heading, sizeof heading, "  %-34s%9s%9s%9s\n", "SKILL",
                  "QUESTIONS", "CORRECT", "PERCENT");
    out << heading;
    for (int c = 1; c <= kSkillCategoryCount; ++c) {
      // Skills the test does not ask about are left out, which also keeps a whole of zero out of
      // the percentage.
      if (t.category[c].questions == 0) {
        continue;
      }
      out << table_line(kSkillCategoryNames[c], t.category[c]);
      // Tags are found by scanning the whole tag table for this category, so they stand under it
      // in the table's order. A tag is only reached if its category has questions.
      for (int g = 0; g < kSkillTagCount; ++g) {
        if (kSkillTags[g].category == c && t.tag[g].questions > 0) {
          out << table_line(std::string("   ") + kSkillTags[g].word, t.tag[g]);
        }
      }
    }
    out << "  Practise next:";
    if (t.practise_next.empty()) {
      out << " nothing missed twice over";
    }
    for (size_t i = 0; i < t.practise_next.size(); ++i) {
      int g = t.practise_next[i];
      // The tag's missed questions follow its word, so that a student can look them up; two tags
      // are parted by a semicolon because the numbers already use commas.
      out << (i == 0 ? " " : "; ") << kSkillTags[g].word << " (missed "
          << numbers(t.tag[g].missed, ", ") << ")";
    }
    out << "\n\n";
  }
}

void skills_csv(const ClassRead& read,
                const SkillTable& skills,
                bool header,
                std::ostream& out) {
  if (header) {
    // The names must stay in the order of the cells that the row lambda below writes.
    write_csv_row(
        {"name", "folder", "file", "test", "kind", "category", "skill",
         "questions", "correct", "percent", "missed", "practise_rank"},
        out);
  }
  for (const Attempt& a : read.attempts) {
    SkillTally t = tally_of(a, skills, read.key);
    // Shared by both kinds of row so that their columns cannot drift apart. The missed questions
    // are joined by spaces, which keeps commas out of the cell, and rank 0 becomes an empty cell.
    auto row = [&](const char* kind, int category, const std::string& skill,
                   const SkillFigures& f, int rank) {
      write_csv_row(
          {csv_text(a.name), csv_text(a.folder), csv_text(a.file),
           std::to_string(read.test), kind, std::to_string(category), skill,
           std::to_string(f.questions), std::to_string(f.correct),
           csv_decimal(shown_percent(f.correct, f.questions)),
           numbers(f.missed, " "), rank == 0 ? "" : std::to_string(rank)},
          out);
    };
    // All categories come first, then all tags, not nested as in the table. A question has both a
    // category and a tag, so sums over these rows should keep to one kind.
    for (int c = 1; c <= kSkillCategoryCount; ++c) {
      if (t.category[c].questions > 0) {
        row("category", c, kSkillCategoryNames[c], t.category[c], 0);
      }
    }
    for (int g = 0; g < kSkillTagCount; ++g) {
      if (t.tag[g].questions > 0) {
        // Only tags can carry a rank, since practise_next holds tag indexes; category rows pass 0.
        row("tag", kSkillTags[g].category, kSkillTags[g].word, t.tag[g],
            practise_rank(t, g));
      }
    }
  }
}

// The part that categories and tags have in common; the caller adds what names the entry. With
// nothing missed, "missed" is an empty array.
json figures_json(const SkillFigures& f) {
  return {{"questions", f.questions},
          {"correct", f.correct},
          {"percent", shown_percent(f.correct, f.questions)},
          {"missed", f.missed}};
}

void skills_json(const ClassRead& read,
                 const SkillTable& skills,
                 const std::string& source,
                 std::ostream& out) {
  json attempts = json::array();
  for (const Attempt& a : read.attempts) {
    SkillTally t = tally_of(a, skills, read.key);
    json categories = json::array();
    // Categories without questions are left out, so an entry's position is not its number: readers
    // have to go by the "category" field.
    for (int c = 1; c <= kSkillCategoryCount; ++c) {
      if (t.category[c].questions > 0) {
        json entry = figures_json(t.category[c]);
        // Adding fields after the figures does not put them last, as the library's default object
        // type sorts its keys.
        entry["category"] = c;
        entry["name"] = kSkillCategoryNames[c];
        categories.push_back(entry);
      }
    }
    json tags = json::array();
    for (int g = 0; g < kSkillTagCount; ++g) {
      if (t.tag[g].questions > 0) {
        json entry = figures_json(t.tag[g]);
        entry["tag"] = kSkillTags[g].word;
        entry["category"] = kSkillTags[g].category;
        tags.push_back(entry);
      }
    }
    // Holds words, not indexes, in rank order: the first is the skill to practise first.
    json practise = json::array();
    for (int g : t.practise_next) {
      practise.push_back(kSkillTags[g].word);
    }
    attempts.push_back({{"name", a.name},
                        {"folder", a.folder},
                        {"file", a.file},
                        {"categories", categories},
                        {"tags", tags},
                        {"practise_next", practise}});
  }
  json document = {
      {"test", read.test}, {"skill_file", source}, {"attempts", attempts}};
  // Names and folders may hold bytes that are not UTF-8; they are replaced, as the default handler
  // would throw.
  out << document.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
}

}  // namespace

void write_skills(const ClassRead& read,
                  const SkillTable& skills,
                  const std::string& source,
                  const std::string& format,
                  bool csv_header,
                  std::ostream& out) {
  // The header flag matters to CSV alone and the source path to JSON alone; any other format name
  // falls through to the table.
  if (format == "csv") {
    skills_csv(read, skills, csv_header, out);
  } else if (format == "json") {
    skills_json(read, skills, source, out);
  } else {
    skills_table(read, skills, out);
  }
}

// Describes the test and not the students: the skill table alone fills the rows, so no attempts or
// key are needed.
void write_skill_items(const SkillTable& skills,
                       const std::string& source,
                       int test,
                       const std::string& format,
                       bool csv_header,
                       std::ostream& out) {
  if (format == "csv") {
    if (csv_header) {
      write_csv_row({"question", "category", "category_name", "tag", "test"},
                    out);
    }
    // The arrays count from 0 and the printed questions from 1. Category and tag values are used
    // directly as indexes into the name tables, so they must be in range before the table gets
    // here.
    for (int q = 0; q < kQuestionCount; ++q) {
      write_csv_row({std::to_string(q + 1), std::to_string(skills.category[q]),
                     kSkillCategoryNames[skills.category[q]],
                     kSkillTags[skills.tag[q]].word, std::to_string(test)},
                    out);
    }
  } else if (format == "json") {
    json items = json::array();
    for (int q = 0; q < kQuestionCount; ++q) {
      items.push_back(
          {{"question", q + 1},
           {"category", skills.category[q]},
           {"category_name", kSkillCategoryNames[skills.category[q]]},
           {"tag", kSkillTags[skills.tag[q]].word}});
    }
    json document = {{"test", test}, {"skill_file", source}, {"items", items}};
    out << document.dump(2) << "\n";
  } else {
    out << "QUESTION  CATEGORY                              TAG\n";
    for (int q = 0; q < kQuestionCount; ++q) {
      char line[128];
      // With a one-digit category the fields before the tag take 8 + 2 + 1 + 1 + 35 + 1 = 48
      // columns, which the spacing of the heading has to match.
      std::snprintf(line, sizeof line, "%8d  %d %-35s %s\n", q + 1,
                    skills.category[q], kSkillCategoryNames[skills.category[q]],
                    kSkillTags[skills.tag[q]].word);
      out << line;
    }
  }
}

}  // namespace report
