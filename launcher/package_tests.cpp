/*
 * Finds the tests in a content root and converts between test numbers and folder names. A key file
 * at the top settles it: the root is then one flat test, number 1, and its subfolders are not
 * looked at.
 */
#include "launcher/package_tests.h"

#include <algorithm>

namespace launcher {
namespace {

// The file that makes a folder a test's content.
constexpr const char* kKeyFile = "zr_zeb.dat";
constexpr const char* kTestPrefix = "test";

}  // namespace

int test_number_of(const std::string& name) {
  const std::string prefix = kTestPrefix;
  // Lets through one or two characters with no leading zero, so each number has one spelling:
  // "test7" gives 7, "test07" and "test100" give -1.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 2 ||
      name.compare(0, prefix.size(), prefix) != 0 ||
      name[prefix.size()] == '0') {
    return -1;
  }
  int number = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') {
      return -1;
    }
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

std::string test_folder_name(int number) {
  return kTestPrefix + std::to_string(number);
}

std::vector<PackageTest> package_tests(const Folder& root, std::string& why) {
  std::vector<PackageTest> tests;
  if (entry_kind(root, kKeyFile) != EntryKind::kNone) {
    tests.push_back({1, ""});
    return tests;
  }
  for (const std::string& name : folder_names(root)) {
    int number = test_number_of(name);
    if (number >= 1 && entry_kind(root, name) == EntryKind::kFolder) {
      tests.push_back({number, name});
    }
  }
  // Compares numbers because names would put test10 before test2.
  std::sort(tests.begin(), tests.end(),
            [](const PackageTest& a, const PackageTest& b) {
              return a.number < b.number;
            });
  if (tests.empty()) {
    why = std::string("holds no test (no ") + kKeyFile + ", no test1/)";
  }
  return tests;
}

}  // namespace launcher
