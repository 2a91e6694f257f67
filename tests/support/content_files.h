// The shipped content files that each question program reads.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The question and passage files of the four passages.
inline std::vector<std::string> question_content_files() {
  return {"zebr01.dat", "zebr02.dat", "zebr03.dat", "zebr04.dat",
          "zebr01.p1",  "zebr02.p1",  "zebr03.p1",  "zebr04.p1"};
}

// A question program's files: its help file and the question content.
inline std::vector<std::string> question_program_files(const char* help) {
  std::vector<std::string> files{help};
  for (const std::string& name : question_content_files()) {
    files.push_back(name);
  }
  return files;
}

}  // namespace testing_support
