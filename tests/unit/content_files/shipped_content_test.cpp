// The shipped content read through the loaders the programs use.
#include <string>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using content_test::ContentTest;

using ShippedContent = ContentTest;

TEST_F(ShippedContent, EveryQuestionFileHoldsItsTenQuestionsInOrder) {
  QuestionBuffer buffer;
  for (int k = 1; k <= 4; ++k) {
    dir.copy_data(question_file_name(k));
    READ_FILE(buffer, question_file_name(k));
    for (int j = 0; j < kRecordsPerFile; ++j) {
      ASSERT_NE(question_start[j], 0) << k << " " << j;
      QuestionRecord r = read_record(buffer, question_start[j]);
      EXPECT_EQ(r.number, 10 * (k - 1) + j + 1);
      EXPECT_EQ(r.passage, k);
      EXPECT_EQ(r.topic, k);
      EXPECT_EQ(r.letter_set, r.number % 2 == 0 ? 1 : 0);
      for (int c = 0; c < 4; ++c) {
        const char* row = buffer.line(r.start + 1 + r.choice_row[c]);
        const char* letters = r.letter_set == 1 ? "FGHJ" : "ABCD";
        EXPECT_EQ(row[0], letters[c]) << "question " << r.number;
      }
    }
  }
}

TEST_F(ShippedContent, EveryPassageCountsItsLines) {
  PassageBuffer buffer;
  for (int k = 1; k <= 4; ++k) {
    dir.copy_data(passage_file_name(k));
    PAR_FILE(buffer, passage_file_name(k));
    int n = std::stoi(buffer.line(1));
    EXPECT_GE(n, 75) << k;
    EXPECT_LE(n, 90) << k;
    EXPECT_STRNE(buffer.line(n + 1), "") << k;
    EXPECT_STREQ(buffer.line(n + 2), "") << k;
  }
}

// The menu shows only page 0; the other programs also show page 1.
TEST_F(ShippedContent, EveryHelpFileHasThePagesItsProgramShows) {
  for (const char* name :
       {"zeb_r.hlp", "zeb_rs.hlp", "zeb_rt.hlp", "zeb_rx.hlp", "menu1.hlp"}) {
    dir.copy_data(name);
    bool menu = std::string(name) == "menu1.hlp";
    HelpBuffer buffer(menu ? kMenuHelpLines : kHelpLines);
    HELP_FILE(buffer, name);
    for (int page = 0; page <= (menu ? 0 : 1); ++page) {
      int first = help_page_first(buffer, page);
      EXPECT_GE(first, 2) << name << " page " << page;
      EXPECT_GE(help_page_last(buffer, page), first)
          << name << " page " << page;
    }
  }
}

// Tutorial Mode's introduction tells right from wrong by what every
// terminal shows, the titles of the explanation boxes, not by colours that
// a terminal without them shows only as bold.
TEST_F(ShippedContent, TheTutorialIntroductionNamesTheBoxesNotTheirColours) {
  dir.copy_data("zeb_rt.hlp");
  HelpBuffer buffer(kHelpLines);
  HELP_FILE(buffer, "zeb_rt.hlp");
  std::string page;
  for (int i = help_page_first(buffer, 0); i <= help_page_last(buffer, 0);
       ++i) {
    page += buffer.line(i);
  }
  // The titles as the tutorial writes them, without their blanks.
  for (const char* title : {"BEST ANSWER", "INCORRECT CHOICE"}) {
    EXPECT_NE(page.find(title), std::string::npos) << title;
  }
  for (const char* colour : {"green", "red", "yellow", "colour", "color"}) {
    EXPECT_EQ(page.find(colour), std::string::npos) << colour;
  }
}

}  // namespace
