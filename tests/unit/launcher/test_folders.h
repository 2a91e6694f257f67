// Small content roots and student folders on disk for the preparation's
// tests, and the preparation run on them.
#pragma once

#include <sys/stat.h>

#include <string>

#include "launcher/student_folder.h"

namespace launcher_test {

// A content folder of one test: two content files and the cleared score
// file, each with the test's mark in it.
void write_test_content(const std::string& folder, const std::string& mark);

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
struct stat entry_stat(const std::string& path);  // lstat, zeroed if missing
bool is_regular(const std::string& path);
bool is_link(const std::string& path);

// What a preparation did.
struct Outcome {
  bool ok = false;
  launcher::Failure failure;
  std::string first_test;  // the path of test 1's folder
};

// Prepares student (made when missing, as a named folder is) from content.
Outcome prepare(const std::string& content, const std::string& student);

}  // namespace launcher_test
