// The printed report: its thirteen rows, the printing box and the printer
// checks before it.
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "score/report.h"
#include "score/state.h"
#include "tests/support/golden_report.h"
#include "tests/unit/score/case_name.h"
#include "tests/unit/score/zeb_rs_fixture.h"

namespace score_test {
namespace {

using testing_support::golden_report;

// 7 right in topic 1, 10 in topic 2, none in topic 3, 1 in topic 4.
const std::string kMixedRight =
    "1111111000"
    "1111111111"
    "0000000000"
    "1000000000";

struct NameCase {
  const char* what;
  std::string name;
  const char* report;  // the golden file's case
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }
};

class ReportRows : public ZebRs,
                   public ::testing::WithParamInterface<NameCase> {};

TEST_P(ReportRows, AreTheThirteenRowsWithLineFeedsOnly) {
  write_answers(answers_right_at(kMixedRight), GetParam().name);
  past_intro().key(f9()).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  ASSERT_EQ(screen.jobs.size(), 1u);
  EXPECT_EQ(screen.jobs[0].title, "ZEB READING score report");
  const std::string& paper = screen.jobs[0].bytes;
  EXPECT_EQ(paper, golden_report(GetParam().report)) << GetParam().what;
  EXPECT_EQ(paper.find('\r'), std::string::npos);
  EXPECT_EQ(paper.find('\f'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    ReportRows,
    ::testing::Values(
        // The name line keeps its line end: two empty lines follow.
        NameCase{"22 characters", "ABCDEFGHIJKLMNOPQRSTUV",
                 "22-character name, 18 right"},
        // 23 characters fill the name field; its line end is not kept.
        NameCase{"23 characters", "ABCDEFGHIJKLMNOPQRSTUVW",
                 "23-character name, 18 right"},
        NameCase{"with marks", "Kim {at} @Home", "name with marks, 18 right"}),
    score_test::CaseName());

TEST_F(ZebRs, AllCorrectPrintsFullFields) {
  past_intro().key(f9()).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  ASSERT_EQ(screen.jobs.size(), 1u);
  EXPECT_EQ(screen.jobs[0].bytes, golden_report("all right"));
}

TEST_F(ZebRs, TopicWithoutQuestionsPrintsZero) {
  write_topics(std::string(20, '1') + std::string(10, '2') +
               std::string(10, '3'));
  past_intro().key(f9()).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  ASSERT_EQ(screen.jobs.size(), 1u);
  EXPECT_EQ(
      screen.jobs[0].bytes,
      golden_report("all right, topic 1 of 20 questions and topic 4 of none"));
}

TEST_F(ZebRs, EveryF9PrintsTheReportAgain) {
  past_intro().key(f9()).key('x').key(f9()).key(f9()).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  ASSERT_EQ(screen.jobs.size(), 3u);
  EXPECT_EQ(screen.jobs[1].bytes, screen.jobs[0].bytes);
  EXPECT_EQ(screen.jobs[2].bytes, screen.jobs[0].bytes);
}

TEST_F(ZebRs, ReadyPrinterLeavesTheScreenAsItWas) {
  past_intro();
  run_until_waiting();
  const std::string before = screen_text();
  past_intro().key(f9());
  run_until_waiting();
  EXPECT_EQ(screen.jobs.size(), 1u);
  EXPECT_EQ(screen_text(), before);
}

struct PrinterCase {
  const char* what;
  int status;
  const char* message;
  bool takes_jobs;  // false: the spooler does not take the job in time
  friend void PrintTo(const PrinterCase& c, std::ostream* out) {
    *out << c.what;
  }
};

class PrinterNotReady : public ZebRs,
                        public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterNotReady, TellsWhyWaitsForSpaceAndPrintsNothing) {
  const PrinterCase& c = GetParam();
  past_intro();
  run_until_waiting();
  const std::string before = screen_text();

  screen.printer_byte = c.status;
  screen.printer_answers = c.takes_jobs;
  // Esc, Enter and letters do not leave the message.
  past_intro().key(f9()).key(keys::kEsc).key(keys::kEnter).key('q');
  run_until_waiting();
  EXPECT_EQ(screen.text_at(21, 28, 21),
            std::string(c.message) + std::string(21 - strlen(c.message), ' '))
      << c.what;
  EXPECT_EQ(screen.attr_at(21, 28), 4) << c.what;
  EXPECT_EQ(screen.text_at(22, 28, 23), "<Space Bar to Continue>") << c.what;
  EXPECT_EQ(screen.attr_at(22, 28), 4) << c.what;
  // The "P R I N T I N G" text made way for the message.
  EXPECT_EQ(screen.find_row("P R I N T I N G"), -1) << c.what;
  EXPECT_TRUE(screen.jobs.empty()) << c.what;

  past_intro().key(f9()).key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(screen_text(), before) << c.what;
  EXPECT_TRUE(screen.jobs.empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    PrinterNotReady,
    ::testing::Values(
        PrinterCase{"busy and selected", 16, "     PRINTER BUSY", true},
        PrinterCase{"busy and off line", 0, "     PRINTER BUSY", true},
        PrinterCase{"not selected", 128, " PRINTER NOT SELECTED", true},
        PrinterCase{"ready, but the job is not taken in time", 144,
                    "     PRINTER BUSY", false}),
    score_test::CaseName());

TEST_F(ZebRs, ReportTextUsesTheHeldState) {
  // PRINT_REPORT formats from the program's state; an empty tally gives a
  // report of zeros and no division by zero.
  score::record = ScoreRecord{};
  std::snprintf(score::record.name, sizeof score::record.name, "Jo\n");
  score::tally = score::Tally{};
  const std::string text = score::report_text();
  EXPECT_EQ(text, golden_report("empty tally"));
}

}  // namespace
}  // namespace score_test
