// A skill file with known tags and a time file with known seconds, for the
// tests of the readers, Score & Analysis and the report tool.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

// The tag words of questions 1 to 40: detail 1-8, inference 9-14,
// main-idea 15-20, vocabulary 21-26, tone 27-32, argument 33-36,
// synthesis 37-39 and point-of-view 40.
inline std::vector<std::string> fixture_tags() {
  std::vector<std::string> tags;
  auto add = [&](const char* word, int n) { tags.insert(tags.end(), n, word); };
  add("detail", 8);
  add("inference", 6);
  add("main-idea", 6);
  add("vocabulary", 6);
  add("tone", 6);
  add("argument", 4);
  add("synthesis", 3);
  add("point-of-view", 1);
  return tags;
}

inline int fixture_category(int question) {
  if (question <= 20) {
    return 1;
  }
  return question <= 32 || question == 40 ? 2 : 3;
}

// "NN C word" lines as the skill file holds them, one per question.
inline std::vector<std::string> fixture_skill_lines() {
  std::vector<std::string> lines;
  std::vector<std::string> tags = fixture_tags();
  for (int q = 1; q <= 40; ++q) {
    char line[40];
    std::snprintf(line, sizeof line, "%2d %d %s", q, fixture_category(q),
                  tags[q - 1].c_str());
    lines.push_back(line);
  }
  return lines;
}

inline std::string dos_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

inline std::string skill_file_text(
    const std::vector<std::string>& lines = fixture_skill_lines()) {
  return "Skills of the test questions\r\n" + dos_lines(lines);
}

// Right (1) and wrong (0) per question: detail 8 of 8, inference 3 of 6
// (9, 11, 13 missed), main-idea 5 of 6 (20), vocabulary 2 of 6 (21 to 24),
// tone 6 of 6, argument 1 of 4 (34 to 36), synthesis 3 of 3,
// point-of-view 0 of 1 (40): 28 right.
inline const std::string kFixtureRight =
    "11111111"
    "010101"
    "111110"
    "000011"
    "111111"
    "1000"
    "111"
    "0";

// Seconds per question: passage 1 sixty each but question 3's 200 (740),
// passage 2 thirty each (300), passage 3 question 21 250, 22 180 and 25 45
// (475), passage 4 question 31 240 (240); 1755 in all.
inline std::vector<int> fixture_seconds() {
  std::vector<int> s(40, 0);
  for (int q = 1; q <= 10; ++q) {
    s[q - 1] = 60;
  }
  s[2] = 200;
  for (int q = 11; q <= 20; ++q) {
    s[q - 1] = 30;
  }
  s[20] = 250;
  s[21] = 180;
  s[24] = 45;
  s[30] = 240;
  return s;
}

inline std::string time_file_text(const std::vector<int>& seconds) {
  std::vector<std::string> lines;
  for (int s : seconds) {
    lines.push_back(std::to_string(s));
  }
  return dos_lines(lines);
}

}  // namespace testing_support
