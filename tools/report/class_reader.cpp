#include "tools/report/class_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "formats/text_file.h"
#include "platform/files/file_system.h"

namespace report {
namespace {

constexpr const char* kHistory = "history";

std::string unreadable_folder(int error) {
  return std::string("unreadable folder (") + std::strerror(error) + ")";
}

// Why a folder cannot be searched or listed; empty when it can. Such a
// folder is named with the reason, not mistaken for one without a score
// file.
std::string folder_refusal(const std::string& folder) {
  struct stat info;
  if (::lstat(join(folder, kScoreFileName).c_str(), &info) != 0 &&
      errno != ENOENT) {
    return unreadable_folder(errno);
  }
  if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0) {
    return unreadable_folder(errno);
  }
  return "";
}

// The names in a folder, sorted; hidden ones left out. A symbolic link is
// never opened as the folder: a student's link must not lead the tool, run
// by a teacher or root, into a folder the student may not read.
std::vector<std::string> folder_entries(const std::string& folder,
                                        bool follow = true) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC |
                                      (follow ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    return {};
  }
  std::vector<std::string> names = platform::visible_names(fd);
  ::close(fd);
  return names;
}

// Why a file that a reader refused cannot be read, in the words of the
// programs' error messages. Called straight after the reader, so that errno
// is still the failed open's.
std::string refusal(const std::string& path, FileRead read) {
  int error = errno;
  struct stat info;
  std::string words = file_read_message(read);
  if (read == FileRead::kCannotOpen) {
    return words + " (" + std::strerror(error) + ")";
  }
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return words + " (not a regular file)";
  }
  if (::stat(path.c_str(), &info) == 0 && info.st_size == 0) {
    return words + " (empty file)";
  }
  return words;
}

// A folder found, and what tells it apart whichever path names it: its
// device and inode.
struct Found {
  std::string path;
  std::string identity;
};

bool find_folder(const std::string& path, Found& found) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return false;
  }
  found = {path,
           std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino)};
  return true;
}

// A folder is a class folder when it holds no score file of its own but
// holds folders: each of them is then a student folder.
std::vector<std::string> student_folders(const std::vector<std::string>& args,
                                         std::vector<Skipped>& skipped) {
  std::vector<Found> folders;
  for (const std::string& arg : args) {
    Found found;
    if (!find_folder(arg, found)) {
      struct stat info;
      if (::lstat(arg.c_str(), &info) == 0) {
        skipped.push_back({arg, "not a folder"});
      } else {
        skipped.push_back({arg, errno == ENOENT ? "no such folder"
                                                : unreadable_folder(errno)});
      }
      continue;
    }
    std::string why = folder_refusal(arg);
    if (!why.empty()) {
      skipped.push_back({arg, why});
      continue;
    }
    if (holds_student_files(arg)) {
      folders.push_back(found);
      continue;
    }
    std::vector<Found> inner;
    for (const std::string& name : folder_entries(arg)) {
      Found student;
      if (name != kHistory && find_folder(join(arg, name), student)) {
        inner.push_back(student);
      }
    }
    if (inner.empty()) {
      folders.push_back(found);
    }
    folders.insert(folders.end(), inner.begin(), inner.end());
  }
  // A folder named twice (or reached both alone and through its class
  // folder) is one student's work, read once; a set of identities keeps
  // this linear in the folders.
  std::vector<std::string> once;
  std::unordered_set<std::string> seen;
  for (const Found& folder : folders) {
    if (seen.insert(folder.identity).second) {
      once.push_back(folder.path);
    }
  }
  return once;
}

bool same_key(const ClassKey& key, const int16_t table[]) {
  return std::equal(key.table, key.table + kAnalysisTableSlots, table);
}

// Why a file that is a symbolic link is not followed; empty when it is no
// link or may be followed. A kept copy never is one. Otherwise a link is
// followed only where it belongs to the user running the tool or to the
// owner of its target, so that a student's link cannot make a teacher or
// root read another user's file into the report.
std::string link_refusal(const std::string& path, bool never) {
  struct stat link, target;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
    return "";
  }
  if (never) {
    return "a symbolic link, not followed";
  }
  if (::stat(path.c_str(), &target) != 0 || link.st_uid == ::geteuid() ||
      link.st_uid == target.st_uid) {
    return "";  // a link to nothing is the reader's "can't open file"
  }
  return "a symbolic link of another user than its target's, not followed";
}

// Reads one score file into an attempt; false, with the reason, when the
// programs would not read it.
bool read_attempt(const std::string& folder,
                  const std::string& file,
                  const ClassKey& key,
                  Attempt& attempt,
                  std::string& reason) {
  std::string path = join(folder, file);
  attempt.folder = folder;
  attempt.file = file;
  reason = link_refusal(path, file != kScoreFileName);
  if (!reason.empty()) {
    return false;
  }
  // The fields that Test Mode keeps: name, time left, status and answers.
  FileRead read = read_score_file(path.c_str(), attempt.record, kWholeRecord);
  if (read != FileRead::kOk) {
    reason = refusal(path, read);
    return false;
  }
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    attempt.time = info.st_mtim.tv_sec;
  }
  attempt.name.assign(attempt.record.name,
                      strnlen(attempt.record.name, kNameSize));
  if (!attempt.name.empty() && attempt.name.back() == '\n') {
    attempt.name.pop_back();
  }
  attempt.tally = score::score_answers(attempt.record.answers, key.table);
  return true;
}

// The file's bytes as the programs read them; empty when it cannot be read.
std::string file_bytes(const std::string& path) {
  std::string text;
  return load_text_file(path.c_str(), text) == FileRead::kOk ? text : "";
}

// The folder's kept attempts, oldest first. A copy that holds the same
// bytes as the current file or as an earlier copy is one attempt kept
// twice (a clear that was cut short or refused), and counts once.
void read_history(const std::string& folder, ClassRead& result) {
  std::string history = join(folder, kHistory);
  struct stat info;
  if (::lstat(history.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    result.skipped.push_back({history, "a symbolic link, not followed"});
    return;
  }
  std::unordered_set<std::string> counted;
  std::string current = file_bytes(join(folder, kScoreFileName));
  if (!current.empty()) {
    counted.insert(current);
  }
  for (const std::string& name : history_files(folder)) {
    std::string file = std::string(kHistory) + "/" + name;
    std::string why = link_refusal(join(folder, file), true);
    if (!why.empty()) {
      result.skipped.push_back({join(folder, file), why});
      continue;
    }
    std::string bytes = file_bytes(join(folder, file));
    if (!bytes.empty() && !counted.insert(bytes).second) {
      continue;
    }
    Attempt attempt;
    std::string reason;
    if (read_attempt(folder, file, result.key, attempt, reason)) {
      result.attempts.push_back(std::move(attempt));
    } else {
      result.skipped.push_back({join(folder, file), reason});
    }
  }
}

}  // namespace

std::string join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') {
    return folder + name;
  }
  return folder + "/" + name;
}

bool path_exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

bool holds_student_files(const std::string& folder) {
  return path_exists(join(folder, kScoreFileName)) ||
         path_exists(join(folder, kAnalysisFileName));
}

std::vector<std::string> history_files(const std::string& folder) {
  std::string path = join(folder, kHistory);
  std::vector<std::string> names;
  for (const std::string& name : folder_entries(path, false)) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0) {
      names.push_back(name);
    }
  }
  // "STAMP.dat" is the first copy of its second, "STAMP-n.dat" the n-th.
  auto order = [](const std::string& name) {
    std::string stem = name.substr(0, name.size() - 4);
    constexpr size_t kStamp = 19;  // YYYY-MM-DDTHH-MM-SS
    long n = 1;
    if (stem.size() > kStamp + 1 && stem[kStamp] == '-') {
      n = std::strtol(stem.c_str() + kStamp + 1, nullptr, 10);
      stem.resize(kStamp);
    }
    return std::make_pair(stem, n);
  };
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) {
                     return order(a) < order(b);
                   });
  return names;
}

bool holds_answer(const Attempt& attempt) {
  return holds_answer(attempt.record);
}

ClassRead read_class(const ReadRequest& request, std::string& error) {
  ClassRead result;
  std::vector<std::string> folders =
      student_folders(request.folders, result.skipped);

  if (!request.key_file.empty()) {
    FileRead read =
        read_analysis_file(request.key_file.c_str(), result.key.table);
    if (read != FileRead::kOk) {
      error = "key file " + request.key_file + ": " +
              refusal(request.key_file, read);
      return result;
    }
    result.key.source = request.key_file;
  } else {
    // The first student folder whose key file reads gives the class key.
    for (const std::string& folder : folders) {
      std::string key_path = join(folder, kAnalysisFileName);
      if (link_refusal(key_path, false).empty() &&
          read_analysis_file(key_path.c_str(), result.key.table) ==
              FileRead::kOk) {
        result.key.source = key_path;
        break;
      }
    }
  }

  for (const std::string& folder : folders) {
    // A folder that cannot be searched is named as such, not as one
    // without a score file.
    struct stat info;
    bool has_score = ::lstat(join(folder, kScoreFileName).c_str(), &info) == 0;
    if (!has_score && errno != ENOENT) {
      result.skipped.push_back({folder, unreadable_folder(errno)});
      continue;
    }
    // The folder's own key file, when it has one, must be the class's.
    std::string key_path = join(folder, kAnalysisFileName);
    if (path_exists(key_path)) {
      std::string why = link_refusal(key_path, false);
      if (!why.empty()) {
        result.skipped.push_back(
            {folder, std::string(kAnalysisFileName) + ": " + why});
        continue;
      }
      int16_t table[kAnalysisTableSlots];
      FileRead read = read_analysis_file(key_path.c_str(), table);
      if (read != FileRead::kOk) {
        result.skipped.push_back({folder, std::string(kAnalysisFileName) +
                                              ": " + refusal(key_path, read)});
        continue;
      }
      if (!same_key(result.key, table)) {
        result.skipped.push_back({folder, std::string(kAnalysisFileName) +
                                              ": key file disagrees with " +
                                              result.key.source});
        continue;
      }
    } else if (result.key.source.empty()) {
      result.skipped.push_back(
          {folder,
           "no key file (zr_zeb.dat) here or in any folder; name "
           "one with --key"});
      continue;
    }

    if (request.history) {
      read_history(folder, result);
    }
    Attempt attempt;
    std::string reason;
    if (!has_score) {
      result.skipped.push_back({folder, "no score file (sr_zeb.dat)"});
    } else if (read_attempt(folder, kScoreFileName, result.key, attempt,
                            reason)) {
      result.attempts.push_back(std::move(attempt));
    } else {
      result.skipped.push_back(
          {folder, std::string(kScoreFileName) + ": " + reason});
    }
  }
  return result;
}

}  // namespace report
