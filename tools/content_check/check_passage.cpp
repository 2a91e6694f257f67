#include <cctype>
#include <string>

#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr int kMaxCount = 97;  // the reader takes 98 lines
constexpr int kMinText = 75;
constexpr int kMaxText = 90;
// The strip's 71 columns less one: a line that fills the row loses its
// newline; the reader's 72 bytes take 70 characters and the line end.
constexpr int kMaxWidth = 70;

const char* const kTopicNames[] = {"", "PROSE FICTION", "HUMANITIES",
                                   "SOCIAL STUDIES", "NATURAL SCIENCES"};

std::string upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string file_name(int passage) {
  return "zebr0" + std::to_string(passage) + ".p1";
}

}  // namespace

void check_passage(const std::string& folder, int passage, FaultList& faults) {
  std::string name = file_name(passage);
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
  if (upper(heading).find(kTopicNames[passage]) == std::string::npos) {
    faults.add(name, 1, rule::kNoTopicName, kTopicNames[passage]);
  }
}

}  // namespace content_check
