/*
 * Copies the package's tests into the student's folder. prepare_student lists the tests, opens a
 * source and a target folder for each and hands the pair to prepare_test_folder, which compares
 * and writes the files. Both stop at the first failure, with its folder and reason in failure, and
 * keep what was already written.
 */
#include "launcher/student_folder.h"

#include <utility>
#include <vector>

#include "launcher/package_tests.h"

namespace launcher {

bool prepare_test_folder(const Folder& content,
                         const Folder& target,
                         Failure& failure) {
  remove_leftovers(target);
  std::string score_template;
  bool has_template = false;
  for (const std::string& name : folder_names(content)) {
    if (entry_kind(content, name) == EntryKind::kFolder) {
      continue;
    }
    std::string bytes;
    if (!read_file(content, name, bytes, failure.why)) {
      failure.folder = content.path();
      return false;
    }
    // Held back until the other files are in place, and kept away from replace_file so that a
    // refresh cannot reset the student's scores.
    if (name == kScoreFile) {
      score_template = bytes;
      has_template = true;
      continue;
    }
    if (!holds_bytes(target, name, bytes) &&
        !replace_file(target, name, bytes, failure.why)) {
      failure.folder = target.path();
      return false;
    }
  }
  // A package without the score file will still do for a student who already has one.
  if (!has_template && entry_kind(target, kScoreFile) == EntryKind::kNone) {
    failure = {content.path(), std::string("holds no ") + kScoreFile};
    return false;
  }
  // may_write runs in either case, so a score file from an earlier run is checked as well.
  if ((has_template &&
       !create_file_once(target, kScoreFile, score_template, failure.why)) ||
      !may_write(target, kScoreFile, failure.why)) {
    failure.folder = target.path();
    return false;
  }
  return true;
}

bool prepare_student(const Folder& content_root,
                     const Folder& student,
                     Folder& first_test,
                     Failure& failure) {
  std::vector<PackageTest> tests = package_tests(content_root, failure.why);
  if (tests.empty()) {
    failure.folder = content_root.path();
    return false;
  }
  if (tests.front().folder.empty()) {
    first_test = student.duplicate();
    return prepare_test_folder(content_root, student, failure);
  }
  // With a score file at the top, test 1 goes to the student folder itself and test 2 still to
  // test2/.
  const bool test1_at_top = entry_kind(student, kScoreFile) != EntryKind::kNone;
  for (const PackageTest& test : tests) {
    Folder content = FolderOpener::open_in(content_root, test.folder, Make::kNo,
                                           failure.why);
    if (!content.is_open()) {
      failure.folder = content_root.path_of(test.folder);
      return false;
    }
    Folder target =
        test.number == 1 && test1_at_top
            ? student.duplicate()
            : FolderOpener::open_in(student, test_folder_name(test.number),
                                    Make::kItself, failure.why);
    if (!target.is_open()) {
      failure.folder = student.path_of(test_folder_name(test.number));
      return false;
    }
    if (!prepare_test_folder(content, target, failure)) {
      return false;
    }
    // The tests come in number order, so the first pass sets this, provided the caller hands in a
    // folder that is not open. The move comes last because target is empty after it.
    if (!first_test.is_open()) {
      first_test = std::move(target);
    }
  }
  return true;
}

}  // namespace launcher
