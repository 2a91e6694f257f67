// The pacing page's lines.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/pacing_tally.h"
#include "score/side_pages.h"
#include "score/state.h"

namespace score {
namespace {

// Counted from 0. The timed page uses eight rows plus one for each of the kLongestCount places
// above it, while the page without times uses only three.
constexpr size_t kStandingRow = 14;

// "m:ss", or "+m:ss" / "-m:ss" for a difference.
std::string clock_text(int seconds, bool sign) {
  char text[24];
  // The sign is printed apart from the digits: -75 gives "-1:15", where dividing the negative
  // number would put a minus in both parts. It also keeps the sign under a minute, as in "-0:05".
  // A signed zero shows as "+0:00".
  int magnitude = std::abs(seconds);
  std::snprintf(text, sizeof text, "%s%d:%02d",
                sign ? (seconds < 0 ? "-" : "+") : "", magnitude / 60,
                magnitude % 60);
  return text;
}

// The difference is time used less the even pace, so a plus means slower: 600 seconds against a
// pace of 525 gives 10:00, 8:45 and +1:15.
std::string passage_line(const char* label, int used, int pace) {
  char line[128];
  std::snprintf(line, sizeof line, "  %-28s%8s%11s%13s\n", label,
                clock_text(used, false).c_str(),
                clock_text(pace, false).c_str(),
                clock_text(used - pace, true).c_str());
  return line;
}

std::string count_line(const char* label, int count) {
  char line[96];
  std::snprintf(line, sizeof line, "  %-30s%3d\n", label, count);
  return line;
}

// The unfinished case shares the last return, so a value outside the three cases still gets a
// heading.
const char* standing_heading(Standing standing) {
  switch (standing) {
    case Standing::kTimeRanOut:
      return "  WHEN THE TIME RAN OUT\n";
    case Standing::kEnded:
      return "  WHEN THE TEST ENDED\n";
    case Standing::kUnfinished:
      break;
  }
  return "  WHERE THE TEST WAS LEFT (NOT FINISHED)\n";
}

}  // namespace

std::string pacing_page_text() {
  const PacingTally t =
      tally_pacing(times, record.answers, record.seconds_left);
  std::string text;
  if (!t.has_times) {
    text +=
        "\n  No time per question was recorded for this attempt: Test Mode\n"
        "  records it, Tutorial Mode does not.\n";
  } else {
    char heading[96];
    std::snprintf(heading, sizeof heading, "  %-28s%8s%11s%13s\n", "PASSAGE",
                  "USED", "EVEN PACE", "DIFFERENCE");
    text += heading;
    for (int p = 1; p <= kPassageCount; ++p) {
      // The passage number also picks the topic name. The cut keeps the label to 21 characters for
      // a one-digit passage, inside its 28-character column; a longer one would push the figures
      // to the right, since the format pads but does not cut.
      std::string label =
          std::to_string(p) + std::string(kTopicNames[p]).substr(0, 20);
      text +=
          passage_line(label.c_str(), t.passage_seconds[p], kEvenPaceSeconds);
    }
    text += passage_line("  All four", t.total_seconds, kTestSeconds);
    text += "\n  THE QUESTIONS THAT TOOK LONGEST\n";
    // Runs through every place even when fewer questions have times; a blank line stands in for
    // each one lacking, so the rows below do not move up.
    for (int i = 0; i < kLongestCount; ++i) {
      if (i < t.longest_count) {
        int q = t.longest[i];
        char line[96];
        // Question numbers start at 1 and the seconds array at 0, so question 12 reads
        // seconds[11].
        std::snprintf(line, sizeof line, "  Question %2d   passage %d  %8s\n",
                      q, passage_of(q),
                      clock_text(times.seconds[q - 1], false).c_str());
        text += line;
      } else {
        text += "\n";
      }
    }
  }
  // The standing keeps its rows whether or not there are times.
  for (size_t rows = std::count(text.begin(), text.end(), '\n');
       rows < kStandingRow; ++rows) {
    text += "\n";
  }
  text += standing_heading(t.standing);
  char reached[96];
  std::snprintf(reached, sizeof reached, "  %-30s%3d   the furthest: %d\n",
                "Questions reached", t.reached, t.furthest);
  text += reached;
  text += count_line("  answered", t.answered);
  text += count_line("  skipped", t.skipped);
  text += count_line("  viewed but not answered", t.viewed_unanswered);
  // Taken from the count reached, not from the furthest question: with forty questions, 37 reached
  // and 39 the furthest, this shows 3.
  text += count_line("Questions not reached", kQuestionCount - t.reached);
  return text;
}

}  // namespace score
