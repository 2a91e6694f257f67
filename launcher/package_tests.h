// The practice tests a content root holds: the flat folder of one test (its
// analysis data file at the top), or one complete folder per test, test1/,
// test2/ and so on.
#pragma once

#include <string>
#include <vector>

#include "launcher/folder_handle.h"

namespace launcher {

constexpr int kMaxTests = 99;

struct PackageTest {
  int number = 0;      // 1 to kMaxTests
  std::string folder;  // "" for the flat root itself, else "testN"
};

// The tests in number order; empty, with the reason, when there are none.
std::vector<PackageTest> package_tests(const Folder& root, std::string& why);

// The folder name of test number N ("test2"), or -1 for any other name.
int test_number_of(const std::string& name);
std::string test_folder_name(int number);

}  // namespace launcher
