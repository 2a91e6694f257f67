/*
 * Turns the folder names of the command line into lists of work folders grouped by test, then
 * reads each group apart. Each name is sorted out first as no folder, a student folder or a class
 * folder, and the students found are spread over their tests. The reading step runs the class
 * reader once per test and stamps the test number on the results. Names that were no folders
 * travel with the first result, so the caller finds them beside the reader's own skips.
 */
#include "tools/report/test_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "formats/analysis_file.h"
#include "formats/score_file.h"
#include "formats/test_number.h"
#include "platform/files/file_system.h"

namespace report {
namespace {

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string test_folder(const std::string& folder, int test) {
  return join(folder, "test" + std::to_string(test));
}

// The tests of one student folder: test 1 at the top of a folder from
// before (a test1 folder beside it is then not read), and each testN.
std::map<int, std::string> tests_of(const std::string& folder) {
  std::map<int, std::string> tests;
  if (holds_student_files(folder)) {
    tests[kFirstTest] = folder;
  }
  for (int test = kFirstTest; test <= kLastTest; ++test) {
    if (tests.count(test) == 0 && is_folder(test_folder(folder, test))) {
      tests[test] = test_folder(folder, test);
    }
  }
  return tests;
}

// The names in a folder that are folders, sorted; hidden ones left out.
std::vector<std::string> inner_folders(const std::string& folder) {
  std::vector<std::string> names;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened looks like one with nothing in it, so test_folders then keeps
  // it as a student folder.
  if (fd < 0) {
    return names;
  }
  for (const std::string& name : platform::visible_names(fd)) {
    // A history folder holds kept attempts, so it must not be taken for a student.
    if (name != "history" && is_folder(join(folder, name))) {
      names.push_back(name);
    }
  }
  ::close(fd);
  return names;
}

}  // namespace

std::vector<TestFolders> test_folders(const std::vector<std::string>& args,
                                      int only,
                                      std::vector<Skipped>& skipped) {
  std::vector<std::string> students;
  for (const std::string& arg : args) {
    if (!is_folder(arg)) {
      skipped.push_back(
          {arg, path_exists(arg) ? "not a folder" : "no such folder"});
      continue;
    }
    if (!tests_of(arg).empty()) {
      students.push_back(arg);
      continue;
    }
    std::vector<std::string> inner = inner_folders(arg);
    if (inner.empty()) {
      students.push_back(arg);
    }
    for (const std::string& name : inner) {
      students.push_back(join(arg, name));
    }
  }
  // Students a (tests 1 and 2) and b (test 2) give 1: {a/test1}, 2: {a/test2, b/test2}.
  std::map<int, std::vector<std::string>> by_test;
  for (const std::string& student : students) {
    std::map<int, std::string> tests = tests_of(student);
    if (tests.empty()) {
      // Read as test 1, so that the reader says what is missing.
      tests[kFirstTest] = student;
    }
    for (const auto& [test, folder] : tests) {
      if (only == 0 || test == only) {
        by_test[test].push_back(folder);
      }
    }
  }
  std::vector<TestFolders> result;
  for (auto& [test, folders] : by_test) {
    result.push_back({test, std::move(folders)});
  }
  return result;
}

std::vector<ClassRead> read_tests(const ReadRequest& request,
                                  int only,
                                  std::string& error) {
  std::vector<Skipped> skipped;
  std::vector<TestFolders> tests = test_folders(request.folders, only, skipped);
  // Counted after the --test choice is applied, so naming one test lets --key through.
  if (!request.key_file.empty() && tests.size() > 1) {
    error = "--key scores one test: the folders hold " +
            std::to_string(tests.size()) + " tests, choose one with --test";
    return {};
  }
  std::vector<ClassRead> reads;
  for (const TestFolders& test : tests) {
    // The copy keeps the key file and history choice; only the folders differ per test.
    ReadRequest one = request;
    one.folders = test.folders;
    ClassRead read = read_class(one, error);
    if (!error.empty()) {
      return {};
    }
    for (Attempt& attempt : read.attempts) {
      attempt.test = test.test;
      attempt.key_file = read.key.source;
    }
    read.test = test.test;
    reads.push_back(std::move(read));
  }
  // The folders that were no folders at all belong to no test.
  if (!skipped.empty()) {
    // With no test read, an empty entry is made just to carry the skipped names to the caller.
    if (reads.empty()) {
      reads.emplace_back();
      reads.back().test = kFirstTest;
    }
    reads.front().skipped.insert(reads.front().skipped.begin(), skipped.begin(),
                                 skipped.end());
  }
  return reads;
}

}  // namespace report
