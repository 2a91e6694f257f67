// The printer as the spooler offers it: its status byte and the report job,
// against a throwaway spooler of the test's own.
#include "platform/printer/printer.h"

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/score/case_name.h"

#include "tests/support/golden_report.h"
#include "tests/unit/printer/throwaway_spooler.h"

namespace {

using platform::JobResult;
using spooler_test::ByteCatcher;
using spooler_test::NoSpooler;
using spooler_test::StalledSpooler;
using spooler_test::ThrowawaySpooler;

constexpr int kReady = 144;        // not busy, selected
constexpr int kNotSelected = 128;  // not busy, off line
constexpr int kBusy = 16;          // busy, selected

// As the programs give it: five seconds for the check and the job.
constexpr int kLimitMs = 5000;

std::atomic<bool> stop_now{false};
bool stop_requested() {
  return stop_now;
}

platform::SpoolerLimit within(int ms) {
  return {platform::steady_ms() + ms, stop_requested};
}

int status_byte() {
  return platform::printer_status_byte(within(kLimitMs));
}

JobResult print(const std::string& bytes) {
  return platform::print_text_job("ZEB READING score report", bytes,
                                  within(kLimitMs));
}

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
  EXPECT_EQ(status_byte(), kNotSelected);
  // Nothing to send to: the job goes nowhere, and nothing fails.
  EXPECT_EQ(print("text\n"), JobResult::kDropped);
}

TEST_F(PrinterCups, NoDefaultDestinationIsNotSelected) {
  EXPECT_EQ(status_byte(), kNotSelected);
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
  EXPECT_EQ(status_byte(), GetParam().status) << GetParam().what;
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
  EXPECT_EQ(print(bytes), JobResult::kSent);
  ASSERT_TRUE(catcher.wait_for_jobs(1, 15000));
  EXPECT_EQ(catcher.jobs()[0], bytes);
  std::vector<spooler_test::SpooledJob> jobs = spooler.jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "ZEB READING score report");
  EXPECT_EQ(jobs[0].format, "text/plain");
}

// The score report from the golden file reaches the printer byte for byte.
TEST_F(PrinterCups, TheScoreReportArrivesAsItWasSent) {
  make_default();
  const std::string report =
      testing_support::golden_report("Ann Lee, 18 right");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(print(report), JobResult::kSent);
  ASSERT_TRUE(catcher.wait_for_jobs(1, 15000));
  EXPECT_EQ(catcher.jobs()[0], report);
}

TEST_F(PrinterCups, EachCallIsOneJob) {
  make_default();
  EXPECT_EQ(print("first\n"), JobResult::kSent);
  EXPECT_EQ(print("second\n"), JobResult::kSent);
  ASSERT_TRUE(catcher.wait_for_jobs(2, 15000));
  EXPECT_EQ(catcher.jobs(), (std::vector<std::string>{"first\n", "second\n"}));
}

// A queue that stops accepting between the check and the job: the job is
// refused and the program goes on as if it had been printed.
TEST_F(PrinterCups, RefusedJobIsDropped) {
  make_default();
  ASSERT_TRUE(spooler.run_tool({"cupsreject", "zeb"}));
  EXPECT_EQ(print("refused\n"), JobResult::kDropped);
  EXPECT_TRUE(spooler.jobs().empty());
  EXPECT_FALSE(catcher.wait_for_jobs(1, 300));
}

// A spooler that hangs: every call ends at the limit, the check says busy
// and the job is not taken.
struct StallCase {
  const char* what;
  StalledSpooler::Stall stall;
  friend void PrintTo(const StallCase& c, std::ostream* out) { *out << c.what; }
};

class StalledCalls : public ::testing::TestWithParam<StallCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(spooler.ready());
    spooler.use_in_this_process();
    stop_now = false;
  }
  // Milliseconds that the call took.
  template <typename Call>
  int64_t timed(Call call) {
    int64_t start = platform::steady_ms();
    call();
    return platform::steady_ms() - start;
  }

  StalledSpooler spooler{GetParam().stall};
};

// The limit and what a call may take beyond it (the last tick and closing).
constexpr int kShortLimitMs = 800;
constexpr int kSlackMs = 400;

TEST_P(StalledCalls, EndAtTheLimit) {
  int status = 0;
  int64_t ms = timed(
      [&] { status = platform::printer_status_byte(within(kShortLimitMs)); });
  EXPECT_EQ(status, kBusy) << GetParam().what;
  EXPECT_GE(ms, kShortLimitMs - 50) << GetParam().what;
  EXPECT_LT(ms, kShortLimitMs + kSlackMs) << GetParam().what;
  JobResult job = JobResult::kSent;
  ms = timed([&] {
    job = platform::print_text_job("t", "text\n", within(kShortLimitMs));
  });
  EXPECT_EQ(job, JobResult::kNoAnswer) << GetParam().what;
  EXPECT_LT(ms, kShortLimitMs + kSlackMs) << GetParam().what;
  EXPECT_GE(spooler.connections(), 2) << GetParam().what;
}

TEST_P(StalledCalls, StopEndsTheWaitAtOnce) {
  static constexpr int kStopAfterMs = 300;
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(kStopAfterMs));
    stop_now = true;
  });
  int status = 0;
  int64_t ms =
      timed([&] { status = platform::printer_status_byte(within(60000)); });
  stopper.join();
  EXPECT_EQ(status, kBusy) << GetParam().what;
  EXPECT_LT(ms, kStopAfterMs + kSlackMs) << GetParam().what;
  // Still told to stop: a job gives up before it waits at all.
  ms = timed([&] {
    EXPECT_EQ(platform::print_text_job("t", "x\n", within(60000)),
              JobResult::kNoAnswer);
  });
  EXPECT_LT(ms, kSlackMs) << GetParam().what;
  stop_now = false;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    StalledCalls,
    ::testing::Values(StallCase{"silent", StalledSpooler::Stall::kSilent},
                      StallCase{"headers, then one byte of the body",
                                StalledSpooler::Stall::kPartialBody}),
    score_test::CaseName());

}  // namespace
