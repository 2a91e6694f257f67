#include "score/report.h"

#include <cstdio>

#include "platform/platform.h"
#include "score/state.h"
#include "windows/windows.h"

namespace score {
namespace {

// Every formatted row fits: the longest, the heading, is 64 characters.
constexpr int kLineBufferSize = 128;

template <typename... Args>
void add_row(std::string& out, const char* format, Args... args) {
  char line[kLineBufferSize];
  std::snprintf(line, sizeof line, format, args...);
  out += line;
}

}  // namespace

std::string report_text() {
  std::string out;
  add_row(out, "%s%s%s", "      ZEB READING - [Score & Analysis]", "\n", "\n");
  // A name of 22 characters or fewer still holds its line end, which the
  // printer receives too.
  add_row(out, "%s %s%s%s", "STUDENT:", record.name, "\n", "\n");
  out += "   Total Questions      = 40\n";
  add_row(out, "%s%2d%s", "   Questions Correct    = ", tally.correct, "\n");
  add_row(out, "%s%2d%s",
          "   Questions Incorrect  = ", kQuestionCount - tally.correct, "\n");
  add_row(out, "%s%4.1f%s", "   Percent Correct      = ",
          percent_of(tally.correct, kQuestionCount), "\n");
  out += "\n";
  add_row(out, "%s%s",
          "     TOPIC                         QUESTIONS   CORRECT  PERCENT",
          "\n");
  for (int t = kFirstTopic; t <= kLastTopic; ++t) {
    add_row(out, " %s        %2d        %2d     %5.1f%s", kTopicNames[t],
            tally.topic_questions[t], tally.topic_correct[t],
            percent_of(tally.topic_correct[t], tally.topic_questions[t]), "\n");
  }
  out += "\n";
  return out;
}

void PRINT_REPORT() {
  DISPLAY_WINDOW(win::kPrinter, FRAME_SINGLE);
  WINDOW_XY(win::kPrinter, 1, 7);
  WINDOW_PUTS(win::kPrinter, "P R I N T I N G", attr::kLightGreen);
  if (PRINTER_READY() == -1) {
    CLOSE_WINDOW(win::kPrinter, 0);
    return;
  }
  if (!platform::backend().print_job(kReportTitle, report_text())) {
    // The spooler did not take the job in time: nothing was printed.
    PRINTER_BUSY_WAIT();
  }
  // The save buffer stays: the next F9 shows the box again.
  CLOSE_WINDOW(win::kPrinter, 0);
}

}  // namespace score
