// The HTML report's pieces in-process: page text made safe, the section of
// labelled rows that topics share with skills and pacing, and where such
// sections go on the page (or that they stay out when they have no rows).
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"
#include "tools/report/class_reader.h"
#include "tools/report/html_page.h"
#include "tools/report/report_html.h"

namespace {

using report::ChartRow;
using report::RowSection;
using testing_support::TempDir;

// Checks the HTML report's building blocks by calling them directly and comparing text. The table
// of Text cases feeds html_text one input at a time, while pacing_like builds one filled section
// that the later tests empty, strip of its reference or reuse under another id. Sections are first
// drawn alone into a string stream, then handed to the whole page through the options' extras,
// where the position of each section's opening tag shows the order.
struct Text {
  const char* what;
  std::string bytes;
  std::string shown;
};

// GoogleTest finds this overload by the argument's type and uses it when it describes a parameter,
// so a failing case shows its short name and not raw control bytes.
void PrintTo(const Text& c, std::ostream* out) {
  *out << c.what;
}

// A control character becomes one question mark however many bytes it takes: C2 9B is two bytes
// but one character. Bytes that form no valid UTF-8 each become their own U+FFFD, so E9 't' E9 80
// gives three of them around the kept 't'. The literal after \x9b is split because a hex escape
// would otherwise take the following '1' as another digit.
const Text kTexts[] = {
    {"markup", "<b a='1'>\"x\" & y</b>",
     "&lt;b a=&#39;1&#39;&gt;&quot;x&quot; &amp; y&lt;/b&gt;"},
    {"an entity stays text", "&amp;", "&amp;amp;"},
    {"C0 and DEL", "a\x1b[1m\x7f", "a?[1m?"},
    {"C1 in UTF-8",
     "a\xc2\x9b"
     "1m",
     "a?1m"},
    {"bytes that are not UTF-8", "\xe9t\xe9\x80",
     "\xEF\xBF\xBDt\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"a cut sequence", "ab\xe2\x82", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"UTF-8 letters stay", "Jos\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x9a",
     "Jos\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x9a"},
};

class HtmlText : public ::testing::TestWithParam<Text> {};

TEST_P(HtmlText, IsSafeToPutInThePage) {
  EXPECT_EQ(report::html_text(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, HtmlText, ::testing::ValuesIn(kTexts));

// Four rows with values 7 to 10, below the scale's top of 20, and one shared reference of 8.75.
// The tests rely on these numbers: Passage 4 must read 10 min, and four rows must give four bars
// and four ticks.
RowSection pacing_like() {
  RowSection section;
  section.id = "pacing";
  section.title = "Pacing";
  section.label_heading = "Passage";
  section.value_heading = "Class median";
  section.reference_heading = "Even pace";
  section.scale_max = 20;
  section.unit = " min";
  for (int p = 1; p <= 4; ++p) {
    ChartRow row;
    row.label = "Passage " + std::to_string(p);
    row.value = 6 + p;
    row.value_text = std::to_string(6 + p) + " min";
    row.has_reference = true;
    row.reference = 8.75;
    row.reference_text = "8.75 min";
    section.rows.push_back(row);
  }
  return section;
}

TEST(RowSections, WithoutRowsLeaveNothingOnThePage) {
  std::ostringstream out;
  RowSection empty = pacing_like();
  // Headings, id and scale stay filled in, so the missing rows alone must keep the section out,
  // its title included.
  empty.rows.clear();
  report::write_row_section(empty, out);
  EXPECT_EQ(out.str(), "");
}

TEST(RowSections, DrawEachRowWithItsReferenceAndTableTheSame) {
  std::ostringstream out;
  report::write_row_section(pacing_like(), out);
  std::string html = out.str();
  // Searching backwards from position 0 can match only at the very start, so this also fails if
  // anything is written before the section tag.
  EXPECT_EQ(html.rfind("<section id=\"pacing\"", 0), 0u);
  EXPECT_NE(html.find("role=\"img\""), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"col\">Even pace</th>"), std::string::npos);
  EXPECT_NE(html.find("<tr><th scope=\"row\" class=\"text\">Passage 4</th>"
                      "<td>10 min</td><td>8.75 min</td></tr>"),
            std::string::npos)
      << html;
  // One bar and one reference tick per row.
  size_t bars = 0, ticks = 0;
  // Stepping one character past each match keeps the search from finding the same bar for ever.
  for (size_t at = 0; (at = html.find("<rect", at)) != std::string::npos;
       ++at) {
    ++bars;
  }
  for (size_t at = 0;
       (at = html.find("stroke-width=\"3\"", at)) != std::string::npos; ++at) {
    ++ticks;
  }
  EXPECT_EQ(bars, 4u);
  EXPECT_EQ(ticks, 4u);
  // Rows without a reference have no column for it.
  RowSection plain = pacing_like();
  // The heading text stays set in the section, so its absence below shows that the column depends
  // on the rows' has_reference and not on an empty heading.
  for (ChartRow& row : plain.rows) {
    row.has_reference = false;
  }
  std::ostringstream plain_out;
  report::write_row_section(plain, plain_out);
  EXPECT_EQ(plain_out.str().find("Even pace"), std::string::npos);
}

TEST(HtmlPage, SkillsGoAfterTheTopicsAndPacingAfterTheStudents) {
  TempDir dir;
  report_test::make_class(dir, "class");
  std::string error;
  report::ReadRequest request;
  request.folders = {"class"};
  report::ClassRead read = report::read_class(request, error);
  ASSERT_EQ(error, "");
  report::HtmlOptions options;
  std::ostringstream without;
  report::write_html_page(read, options, without);
  // Default options carry no rows for either section, so the page must not hold even an empty one.
  EXPECT_EQ(without.str().find("id=\"skills\""), std::string::npos);
  EXPECT_EQ(without.str().find("id=\"pacing\""), std::string::npos);

  options.extras.pacing = pacing_like();
  options.extras.skills = pacing_like();
  // Both extras come from the same helper; without its own id the skills section would also be
  // called pacing and the searches below could not tell them apart.
  options.extras.skills.id = "skills";
  std::ostringstream with;
  report::write_html_page(read, options, with);
  std::string html = with.str();
  size_t topics = html.find("<section id=\"topics\"");
  size_t skills = html.find("<section id=\"skills\"");
  size_t items = html.find("<section id=\"items\"");
  size_t students = html.find("<section id=\"students\"");
  size_t pacing = html.find("<section id=\"pacing\"");
  // A section that is not found gives npos, the largest size_t, which would pass the last
  // comparison below. Pacing is therefore required to exist before its place is compared.
  ASSERT_NE(pacing, std::string::npos);
  EXPECT_LT(topics, skills);
  EXPECT_LT(skills, items);
  EXPECT_LT(students, pacing);
}

}  // namespace
