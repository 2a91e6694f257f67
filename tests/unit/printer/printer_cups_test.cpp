// The printer as the spooler offers it: its status byte and the report job,
// against a throwaway spooler of the test's own.
#include "platform/printer/printer.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/score/case_name.h"

#include "tests/unit/printer/throwaway_spooler.h"

namespace {

using spooler_test::ByteCatcher;
using spooler_test::NoSpooler;
using spooler_test::ThrowawaySpooler;

constexpr int kReady = 144;        // not busy, selected
constexpr int kNotSelected = 128;  // not busy, off line
constexpr int kBusy = 16;          // busy, selected

class PrinterCups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!spooler.ready()) {
      GTEST_SKIP() << spooler.why_not();
    }
    spooler.use_in_this_process();
    ASSERT_TRUE(spooler.add_raw_queue("zeb", catcher.port()));
  }
  void make_default() { ASSERT_TRUE(spooler.make_default("zeb")); }

  ThrowawaySpooler spooler;
  ByteCatcher catcher;
};

TEST(PrinterCupsNoSpooler, IsNotSelected) {
  NoSpooler none;
  none.use_in_this_process();
  EXPECT_EQ(platform::printer_status_byte(), kNotSelected);
  // Nothing to send to: the job goes nowhere, and nothing fails.
  platform::print_text_job("ZEB READING score report", "text\n");
}

TEST_F(PrinterCups, NoDefaultDestinationIsNotSelected) {
  EXPECT_EQ(platform::printer_status_byte(), kNotSelected);
}

struct StateCase {
  const char* what;
  std::vector<std::vector<std::string>> tools;
  int status;
  friend void PrintTo(const StateCase& c, std::ostream* out) { *out << c.what; }
};

class QueueStates : public PrinterCups,
                    public ::testing::WithParamInterface<StateCase> {};

TEST_P(QueueStates, GiveTheStatusByte) {
  make_default();
  for (const std::vector<std::string>& tool : GetParam().tools) {
    ASSERT_TRUE(spooler.run_tool(tool)) << tool[0];
  }
  EXPECT_EQ(platform::printer_status_byte(), GetParam().status)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    QueueStates,
    ::testing::Values(
        StateCase{"idle", {}, kReady},
        StateCase{"paused", {{"cupsdisable", "zeb"}}, kBusy},
        StateCase{"rejecting jobs", {{"cupsreject", "zeb"}}, kBusy},
        StateCase{"paused and rejecting",
                  {{"cupsdisable", "zeb"}, {"cupsreject", "zeb"}},
                  kBusy},
        StateCase{"paused, then resumed",
                  {{"cupsdisable", "zeb"}, {"cupsenable", "zeb"}},
                  kReady},
        StateCase{"rejecting, then accepting",
                  {{"cupsreject", "zeb"}, {"cupsaccept", "zeb"}},
                  kReady}),
    score_test::CaseName());

TEST_F(PrinterCups, JobIsPlainTextWithItsBytesUnchanged) {
  make_default();
  const std::string bytes = "line one\n\nline {three}\n";
  platform::print_text_job("ZEB READING score report", bytes);
  ASSERT_TRUE(catcher.wait_for_jobs(1, 15000));
  EXPECT_EQ(catcher.jobs()[0], bytes);
  std::vector<spooler_test::SpooledJob> jobs = spooler.jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "ZEB READING score report");
  EXPECT_EQ(jobs[0].format, "text/plain");
}

TEST_F(PrinterCups, EachCallIsOneJob) {
  make_default();
  platform::print_text_job("ZEB READING score report", "first\n");
  platform::print_text_job("ZEB READING score report", "second\n");
  ASSERT_TRUE(catcher.wait_for_jobs(2, 15000));
  EXPECT_EQ(catcher.jobs(), (std::vector<std::string>{"first\n", "second\n"}));
}

// A queue that stops accepting between the check and the job: the job is
// refused and the program goes on as if it had been printed.
TEST_F(PrinterCups, RefusedJobIsDropped) {
  make_default();
  ASSERT_TRUE(spooler.run_tool({"cupsreject", "zeb"}));
  platform::print_text_job("ZEB READING score report", "refused\n");
  EXPECT_TRUE(spooler.jobs().empty());
  EXPECT_FALSE(catcher.wait_for_jobs(1, 300));
}

}  // namespace
