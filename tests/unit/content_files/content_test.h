// What the content tests share: a fresh folder, the memory screen and DOS
// text files built from lines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_backend.h"
#include "tests/support/memory_screen_test.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace content_test {

// Lines joined with the line end, the last one ended too.
inline std::string join(const std::vector<std::string>& lines,
                        const std::string& line_end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) {
    text += line + line_end;
  }
  return text;
}

// n lines "<prefix> i" for i = first, first + 1, ...
inline std::vector<std::string> numbered(const std::string& prefix,
                                         int first,
                                         int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    lines.push_back(prefix + " " + std::to_string(first + i));
  }
  return lines;
}

class ContentTest : public testing_support::MemoryScreenTest {
 protected:
  // The FATAL line the program listed, e.g. "ERROR : I/O error READ_FILE".
  std::string fatal_line() const {
    size_t end = screen.out.find('\n');
    return screen.out.substr(0, end);
  }

  testing_support::TempDir dir;
};

}  // namespace content_test
