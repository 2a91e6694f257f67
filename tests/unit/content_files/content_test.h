// What the content tests share: a fresh folder, the memory screen and DOS
// text files built from lines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/memory_backend.h"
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

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_windows();
    mark_state = 0;
  }
  void TearDown() override { reset_windows(); }

  // Runs code that must end through FATAL; returns the exit code.
  int exit_code_of(const std::function<void()>& code) {
    return platform::run_to_exit(code);
  }
  // The FATAL line the program listed, e.g. "ERROR : I/O error READ_FILE".
  std::string fatal_line() const {
    size_t end = screen.out.find('\n');
    return screen.out.substr(0, end);
  }

  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

}  // namespace content_test
