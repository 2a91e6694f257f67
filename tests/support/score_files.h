// Score files as the programs write them, and a written one split into its
// lines, for the tests of every program.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct ScoreFile {
  std::string answers;  // codes as digits; padded with 0 to forty
  int seconds = 2100;
  int status = 1;
  int reserved = 99;
  std::string name = "Test Student";
  bool pad = true;  // false: the answer line exactly as given
};

inline std::string score_file_text(const ScoreFile& f) {
  std::string codes = f.answers;
  if (f.pad && codes.size() < 40) {
    codes += std::string(40 - codes.size(), '0');
  }
  char numbers[80];
  std::snprintf(numbers, sizeof numbers, "%04d\r\n%04d\r\n%d\r\n%02d\r\n",
                f.seconds, f.seconds, f.status, f.reserved);
  return f.name + "\r\n" + numbers + codes;
}

// The CR LF lines of a score file, the answer line (with no line end) last.
inline std::vector<std::string> score_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  for (size_t end; (end = text.find("\r\n", pos)) != std::string::npos;
       pos = end + 2) {
    lines.push_back(text.substr(pos, end - pos));
  }
  lines.push_back(text.substr(pos));
  return lines;
}

// The written score file, line by line.
struct WrittenScores {
  std::string name, line2, line3, status, reserved, answers;
};

inline WrittenScores parse_scores(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  for (int i = 0; i < 5; ++i) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  lines.resize(5);
  return {lines[0], lines[1], lines[2], lines[3], lines[4], text.substr(pos)};
}

}  // namespace testing_support
