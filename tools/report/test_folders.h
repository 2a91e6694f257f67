// The tests of the student folders named on the command line: a student
// folder holds one folder per test ("test1", "test2", ...), and one from
// before there were several tests holds test 1 at its top.
#pragma once

#include <string>
#include <vector>

#include "tools/report/class_reader.h"

namespace report {

// The folders that hold one test's work, one per student.
struct TestFolders {
  int test = 0;
  std::vector<std::string> folders;
};

// The tests found, in order of their numbers; `only` (1 to 99) keeps that
// test alone, 0 keeps all. A name that is no folder is skipped with its
// reason. A folder is a student folder when it holds a score or key file at
// its top or a test folder; otherwise it is a class folder, each folder in
// it a student folder (one with no test in it is read as test 1, so that
// what is missing there is reported).
std::vector<TestFolders> test_folders(const std::vector<std::string>& args,
                                      int only,
                                      std::vector<Skipped>& skipped);

// Reads every test apart, each scored with its own key, and gives each
// attempt its test. A key file named with --key is taken for one test only:
// with several tests `error` says so.
std::vector<ClassRead> read_tests(const ReadRequest& request,
                                  int only,
                                  std::string& error);

}  // namespace report
