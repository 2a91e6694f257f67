// Prepares a student folder from the package's content: each test's folder
// made where missing and its content files refreshed where they differ. The
// score file is only ever created, never overwritten, and history/ and
// every other file of the student's stay as they are.
#pragma once

#include <string>

#include "launcher/folder_handle.h"

namespace launcher {

constexpr const char* kScoreFile = "sr_zeb.dat";

// What went wrong, for the one-line message: the folder and the reason.
struct Failure {
  std::string folder;
  std::string why;
};

// Makes target hold the content of one test: every file of content that
// target lacks or holds otherwise (a link or other entry in its place is
// replaced, never written through), and the cleared score file where target
// has none. The score file must be writable afterwards.
bool prepare_test_folder(const Folder& content,
                         const Folder& target,
                         Failure& failure);

// Prepares every test of the content root in the student folder. A flat
// content root (one test) fills the student folder itself. A root of test
// folders fills STUDENT/testN for each; test 1 stays at the top of a student
// folder that already holds a score file there (a folder from before there
// were several tests). first_test is test 1's folder (the lowest test's, if
// the package lacks test 1).
bool prepare_student(const Folder& content_root,
                     const Folder& student,
                     Folder& first_test,
                     Failure& failure);

}  // namespace launcher
