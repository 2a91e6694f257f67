// A fresh memory screen and window table for each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/memory_backend.h"
#include "windows/windows.h"

namespace testing_support {

class MemoryScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_windows();
    mark_state = 0;
  }
  void TearDown() override { reset_windows(); }

  // Runs code that must end the program; returns the exit code.
  int exit_code_of(const std::function<void()>& code) {
    return platform::run_to_exit(code);
  }

  platform::MemoryBackend screen;
};

}  // namespace testing_support
