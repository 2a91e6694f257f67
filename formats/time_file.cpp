#include "formats/time_file.h"

#include <algorithm>
#include <cstdio>

#include "formats/text_file.h"
#include "platform/files/file_save.h"

namespace {

// Forty short lines; a longer line is not a number of seconds. A number of
// up to 62 digits is still one, kept at the test's seconds.
constexpr size_t kLineCapacity = 64;

// Digits only, blanks around them (and a lone CR) allowed; anything else is
// not a number.
int32_t line_seconds(const std::string& line) {
  size_t p = 0;
  while (p < line.size() && line[p] == ' ') {
    ++p;
  }
  size_t start = p;
  int64_t value = 0;
  while (p < line.size() && line[p] >= '0' && line[p] <= '9') {
    value = std::min<int64_t>(value * 10 + (line[p] - '0'), kTestSeconds);
    ++p;
  }
  if (p == start) {
    return 0;
  }
  while (p < line.size() &&
         (line[p] == ' ' || line[p] == '\r' || line[p] == '\n')) {
    ++p;
  }
  return p == line.size() ? static_cast<int32_t>(value) : 0;
}

}  // namespace

QuestionTimes read_time_file(const char* path) {
  QuestionTimes times;
  std::string text;
  if (load_text_file(path, text) != FileRead::kOk) {
    return times;
  }
  size_t pos = 0;
  std::string line;
  for (int q = 0; q < kQuestionCount; ++q) {
    if (!read_line(text, pos, kLineCapacity, line)) {
      break;
    }
    if (line.back() != '\n' && pos < text.size()) {
      // Too long for a number: this line reads as 0, the next line as the
      // next question's.
      size_t end = text.find('\n', pos);
      pos = end == std::string::npos ? text.size() : end + 1;
      continue;
    }
    times.seconds[q] = line_seconds(line);
  }
  return times;
}

std::string time_file_text(const QuestionTimes& times) {
  std::string text;
  for (int32_t seconds : times.seconds) {
    char line[16];
    std::snprintf(line, sizeof line, "%d\r\n",
                  std::clamp<int32_t>(seconds, 0, kTestSeconds));
    text += line;
  }
  return text;
}

bool holds_time(const QuestionTimes& times) {
  return std::any_of(std::begin(times.seconds), std::end(times.seconds),
                     [](int32_t s) { return s > 0; });
}

bool write_time_file(const QuestionTimes& times) {
  return platform::save_file(kTimeFileName, time_file_text(times)) ==
         platform::SaveResult::kSaved;
}

std::string time_path_for(const std::string& score_path) {
  size_t slash = score_path.rfind('/');
  std::string folder =
      slash == std::string::npos ? "" : score_path.substr(0, slash + 1);
  std::string name =
      slash == std::string::npos ? score_path : score_path.substr(slash + 1);
  if (name == kScoreFileName) {
    return folder + kTimeFileName;
  }
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    name.resize(dot);
  }
  return folder + name + ".time";
}
