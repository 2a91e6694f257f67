/*
 * Writes and reads small files on disk, and runs the launcher's preparation on such folders. The
 * preparation opens the content folder, then the student folder, and passes both on only if both
 * opened. The first step that fails ends the run, and its path and reason travel back in the
 * outcome.
 */
#include "tests/unit/launcher/test_folders.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace launcher_test {

void write_test_content(const std::string& folder, const std::string& mark) {
  std::filesystem::create_directories(folder);
  write_file(folder + "/menu1.hlp", "help of " + mark + "\r\n");
  write_file(folder + "/zebr01.dat", "questions of " + mark + "\r\n");
  write_file(folder + "/zr_zeb.dat", "key of " + mark + "\r\n");
  write_file(folder + "/sr_zeb.dat", "New Student " + mark + "\r\n");
}

// Binary mode keeps the "\r\n" endings byte for byte. The stream is a temporary, so it is flushed
// and closed when the statement ends and the next step can read the file.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct stat entry_stat(const std::string& path) {
  struct stat info = {};
  // lstat doesn't follow links, so a link to a regular file counts as a link and not as a regular
  // file. A zeroed st_mode matches neither test, so a missing path answers false to both.
  if (::lstat(path.c_str(), &info) != 0) {
    info = {};
  }
  return info;
}

bool is_regular(const std::string& path) {
  return S_ISREG(entry_stat(path).st_mode);
}

bool is_link(const std::string& path) {
  return S_ISLNK(entry_stat(path).st_mode);
}

Outcome prepare(const std::string& content, const std::string& student) {
  using launcher::FolderOpener;
  using launcher::Make;
  Outcome outcome;
  std::string why;
  launcher::Folder root = FolderOpener::open(content, Make::kNo, why);
  if (!root.is_open()) {
    outcome.failure = {content, why};
    return outcome;
  }
  launcher::Folder folder = FolderOpener::open(student, Make::kItself, why);
  if (!folder.is_open()) {
    outcome.failure = {student, why};
    return outcome;
  }
  launcher::Folder first;
  outcome.ok = launcher::prepare_student(root, folder, first, outcome.failure);
  // When test 1's folder was not opened, first_test stays empty.
  if (first.is_open()) {
    outcome.first_test = first.path();
  }
  return outcome;
}

}  // namespace launcher_test
