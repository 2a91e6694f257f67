#include <cctype>
#include <string>

#include "formats/file_names.h"
#include "formats/topic_names.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr int kMaxCount = kMaxPassageCount;
constexpr int kMinText = 75;
constexpr int kMaxText = 90;
// The strip's 71 columns less one: a line that fills the row loses its
// newline; the reader's 72 bytes take 70 characters and the line end.
constexpr int kMaxWidth = kPassageWidth - 2;
// The rules name these limits in their words.
static_assert(kMaxCount == 97 && kMaxWidth == 70);

std::string upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// The topic of the passage as its heading names it, in capitals: "PROSE
// FICTION" for the score screen's " Prose Fiction     ".
std::string topic_name(int passage) {
  std::string name = score::kTopicNames[passage];
  size_t first = name.find_first_not_of(' ');
  size_t last = name.find_last_not_of(' ');
  return first == std::string::npos
             ? ""
             : upper(name.substr(first, last - first + 1));
}

}  // namespace

void check_passage(const std::string& folder, int passage, FaultList& faults) {
  std::string name = passage_file_name(passage);
  TextFile file = load_checked(folder, name, LastLineEnd::kRequired, faults);
  if (!file.present) {
    return;
  }
  for (int i = 1; i <= file.count(); ++i) {
    if (static_cast<int>(file.line(i).size()) > kMaxWidth) {
      faults.add(name, i, rule::kPassageWidth,
                 std::to_string(file.line(i).size()) + " characters");
    }
    // Text that starts in the strip's first column touches its frame.
    if (i > 1 && first_visible(file.line(i)) != ' ') {
      faults.add(name, i, rule::kPassageMargin);
    }
  }
  const std::string& heading = file.line(1);
  size_t p = heading.find_first_not_of(' ');
  if (p == std::string::npos ||
      !std::isdigit(static_cast<unsigned char>(heading[p]))) {
    faults.add(name, 1, rule::kNoCount);
    return;
  }
  int count = 0;
  while (p < heading.size() &&
         std::isdigit(static_cast<unsigned char>(heading[p])) &&
         count < 100000) {
    count = count * 10 + (heading[p++] - '0');
  }
  std::string found = "N = " + std::to_string(count);
  if (count > kMaxCount) {
    faults.add(name, 1, rule::kCountTooBig, found);
  }
  if (count < kMinText || count > kMaxText) {
    faults.add(name, 1, rule::kCountRange, found);
  }
  if (count != file.count() - 1) {
    faults.add(name, 1, rule::kCountMismatch,
               found + ", " + std::to_string(file.count() - 1) + " text lines");
  }
  std::string topic = topic_name(passage);
  if (upper(heading).find(topic) == std::string::npos) {
    faults.add(name, 1, rule::kNoTopicName, topic);
  }
}

}  // namespace content_check
