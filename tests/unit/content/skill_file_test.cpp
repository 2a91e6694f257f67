// The skill file reader: the tags and categories of a good file, and a
// refusal with its line for every kind of fault.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/skill_file.h"
#include "tests/support/skill_files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::fixture_skill_lines;
using testing_support::skill_file_text;
using testing_support::TempDir;

TEST(SkillTags, EveryTagBelongsToACategoryWithAName) {
  for (const SkillTag& tag : kSkillTags) {
    EXPECT_GE(tag.category, 1) << tag.word;
    EXPECT_LE(tag.category, kSkillCategoryCount) << tag.word;
    // The pointer difference is the tag's position in the table. Since one word can give only one
    // index, a word listed twice would fail for one of its entries.
    EXPECT_EQ(skill_tag_index(tag.word), &tag - kSkillTags);
  }
  EXPECT_STREQ(kSkillCategoryNames[3], "Integration of knowledge and ideas");
  // The lookup is case-sensitive: "detail" is a tag, "Detail" is not, and -1 stands for not found.
  EXPECT_EQ(skill_tag_index("Detail"), -1);
}

TEST(SkillFile, ReadsTheCategoryAndTagOfEveryQuestion) {
  TempDir dir;
  // Empty lines after the fortieth are allowed.
  dir.write("zr_skill.dat", skill_file_text() + "\r\n\r\n");
  SkillTable table;
  SkillRead read = read_skill_file("zr_skill.dat", table);
  ASSERT_TRUE(read.ok) << read.reason;
  std::vector<std::string> tags = testing_support::fixture_tags();
  for (int q = 1; q <= kQuestionCount; ++q) {
    EXPECT_EQ(table.category[q - 1], testing_support::fixture_category(q));
    // The table holds an index into kSkillTags, not the word itself, so the word is looked up
    // before it is compared. Questions count from 1, the arrays from 0.
    EXPECT_STREQ(kSkillTags[table.tag[q - 1]].word, tags[q - 1].c_str());
  }
}

TEST(SkillFile, AMissingFileIsRefusedWithItsReason) {
  TempDir dir;
  SkillTable table;
  SkillRead read = read_skill_file("zr_skill.dat", table);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, "cannot be opened");
}

struct BadCase {
  const char* what;
  int line_index;  // question line to replace, 0-based; -1 none
  const char* replacement;
  const char* reason;
  friend void PrintTo(const BadCase& c, std::ostream* out) { *out << c.what; }
};

class BadSkillFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSkillFile, IsRefusedAtItsLine) {
  const BadCase& c = GetParam();
  std::vector<std::string> lines = fixture_skill_lines();
  lines[c.line_index] = c.replacement;
  TempDir dir;
  dir.write("zr_skill.dat", skill_file_text(lines));
  SkillTable table;
  // A marker that a refused read must leave alone. In the cases that spoil index 39, the 39 lines
  // before it are good, so the marker also shows that entries are not stored while the file is
  // still being checked.
  table.tag[0] = 7;
  SkillRead read = read_skill_file("zr_skill.dat", table);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, c.reason);
  // A refused file leaves the table as it was.
  EXPECT_EQ(table.tag[0], 7);
}

// The expected reasons also fix which check speaks first. "05" counts as a number in the wrong
// place, not as a bad layout; a blank after the word belongs to the word and makes it unknown; and
// "tone" is a known word, so under category 1 the category is what gets refused.
INSTANTIATE_TEST_SUITE_P(
    Table,
    BadSkillFile,
    ::testing::Values(
        BadCase{"left-aligned number", 4, "5  1 detail",
                "line 6: no question number in the first two columns"},
        BadCase{"two blanks", 4, " 5  1 detail", "line 6: not \"NN C word\""},
        BadCase{"zero-padded number", 4, "05 1 detail",
                "line 6: question number out of order"},
        BadCase{"number out of order", 4, " 6 1 detail",
                "line 6: question number out of order"},
        BadCase{"no number", 0, "ab 1 detail",
                "line 2: no question number in the first two columns"},
        BadCase{"category 4", 9, "10 4 detail",
                "line 11: category is not 1, 2 or 3"},
        BadCase{"unknown tag", 9, "10 1 details", "line 11: unknown tag word"},
        BadCase{"tag of another category", 39, "40 1 tone",
                "line 41: tag word of another category"},
        BadCase{"trailing blank", 39, "40 2 point-of-view ",
                "line 41: unknown tag word"},
        BadCase{"empty line", 20, "", "line 22: not \"NN C word\""}));

TEST(SkillFile, ShortLongAndEmptyFilesAreRefused) {
  TempDir dir;
  SkillTable table;
  std::vector<std::string> lines = fixture_skill_lines();
  lines.pop_back();
  dir.write("zr_skill.dat", skill_file_text(lines));
  EXPECT_EQ(read_skill_file("zr_skill.dat", table).reason,
            "line 41: missing; the file ends early");

  lines = fixture_skill_lines();
  lines.push_back("41 1 detail");
  dir.write("zr_skill.dat", skill_file_text(lines));
  EXPECT_EQ(read_skill_file("zr_skill.dat", table).reason,
            "line 42: more than forty questions");

  dir.write("zr_skill.dat", "");
  EXPECT_EQ(read_skill_file("zr_skill.dat", table).reason, "is empty");

  // The line also has an unknown tag, "detail" followed by 100 letters. The reason must be the
  // length, so the length is checked before the word.
  dir.write("zr_skill.dat", "Title\r\n 1 1 detail" + std::string(100, 'x'));
  EXPECT_EQ(read_skill_file("zr_skill.dat", table).reason, "line 2: too long");
}

}  // namespace
