// The golden report file: each case reads back whole, and a case it lacks
// fails the test that asks for it.
#include "tests/support/golden_report.h"

#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testing_support::golden_report;

TEST(GoldenReport, ACaseIsItsThirteenRowsUpToTheNextCase) {
  const std::string first = golden_report("Ann Lee, 18 right");
  EXPECT_EQ(first.rfind("      ZEB READING - [Score & Analysis]\n\n", 0), 0u);
  EXPECT_NE(first.find("STUDENT: Ann Lee\n"), std::string::npos);
  // Its last rows: the last topic, then the empty row.
  EXPECT_TRUE(first.ends_with("      10.0\n\n"));
  EXPECT_EQ(first.find("==="), std::string::npos);
  EXPECT_EQ(first.find('\r'), std::string::npos);
  // The last case of the file is closed by the file's last line.
  const std::string last =
      golden_report("all right, topic 1 of 20 questions and topic 4 of none");
  EXPECT_TRUE(last.ends_with("       0.0\n\n"));
}

TEST(GoldenReport, AMissingCaseFails) {
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(golden_report("no such case"), ""),
                          "no report \"no such case\"");
  // A name that is only the start of a case's name is not that case.
  EXPECT_NONFATAL_FAILURE(golden_report("Ann Lee"), "no report");
}

}  // namespace
