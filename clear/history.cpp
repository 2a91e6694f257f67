#include "clear/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "content/score_file.h"
#include "platform/files/file_save.h"
#include "platform/platform.h"
#include "windows/fatal.h"

namespace clear {
namespace {

constexpr const char* kContext = "SAVE_HISTORY";

bool holds_answer(const ScoreRecord& record) {
  for (int16_t code : record.answers) {
    if (code != ANSWER_NONE) {
      return true;
    }
  }
  return false;
}

// Whether the score file must be kept: false when there is none, when it is
// no regular file (which the programs do not read either), or when it holds
// no answer. A file that the programs would read but that cannot be read
// now cannot be copied, so it is not cleared either.
bool needs_copy() {
  struct stat info;
  if (::stat(kScoreFileName, &info) != 0) {
    if (errno == ENOENT) {
      return false;
    }
    FATAL(ERR_OPEN, kContext);
  }
  if (!S_ISREG(info.st_mode)) {
    return false;
  }
  ScoreRecord record{};
  switch (read_score_file(kScoreFileName, record, kWholeRecord)) {
    case FileRead::kOk:
      return holds_answer(record);
    case FileRead::kCannotOpen:
      FATAL(ERR_OPEN, kContext);
    case FileRead::kReadError:
      // An empty file holds no answer.
      if (info.st_size == 0) {
        return false;
      }
      FATAL(ERR_IO, kContext);
  }
  return false;
}

void make_folder() {
  if (::mkdir(kHistoryFolder, 0777) == 0) {
    if (!platform::sync_folder(".")) {
      FATAL(ERR_IO, kContext);
    }
    return;
  }
  struct stat info;
  if (errno != EEXIST || ::stat(kHistoryFolder, &info) != 0 ||
      !S_ISDIR(info.st_mode)) {
    FATAL(ERR_OPEN, kContext);
  }
}

// Ends the program after a failed copy, leaving no half-written file.
[[noreturn]] void fail(int code,
                       int source,
                       int target,
                       const std::string& temp) {
  ::close(source);
  ::close(target);
  ::unlink(temp.c_str());
  FATAL(code, kContext);
}

bool copy_bytes(int source, int target) {
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(source, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n == 0;
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t written = ::write(target, chunk + done, n - done);
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        return false;
      }
      done += written;
    }
  }
}

// The first name of the clear's second that no copy has taken yet; empty
// when the folder cannot be searched.
std::string free_name(int64_t seconds) {
  for (int n = 1;; ++n) {
    std::string path =
        std::string(kHistoryFolder) + "/" + history_name(seconds, n);
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
      return errno == ENOENT ? path : std::string();
    }
  }
}

}  // namespace

std::string history_name(int64_t seconds, int n) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H-%M-%S", &local);
  std::string name = stamp;
  if (n > 1) {
    name += "-" + std::to_string(n);
  }
  return name + ".dat";
}

void SAVE_HISTORY() {
  if (!needs_copy()) {
    return;
  }
  make_folder();
  int source = ::open(kScoreFileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (source < 0) {
    FATAL(ERR_OPEN, kContext);
  }
  struct stat info;
  if (::fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(source);
    FATAL(ERR_IO, kContext);
  }
  // The copy is written beside its final name and renamed only once it is
  // on disk, so the history never holds a half copy under a dated name.
  std::string temp = std::string(kHistoryFolder) + "/.copy.XXXXXX";
  int target = ::mkstemp(temp.data());
  if (target < 0) {
    ::close(source);
    FATAL(ERR_OPEN, kContext);
  }
  platform::set_new_file_mode(target);
  if (!copy_bytes(source, target)) {
    fail(ERR_IO, source, target, temp);
  }
  // The copy keeps the attempt's own time, the time it was last written;
  // a file system that cannot set it still gets the copy.
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  ::futimens(target, times);
  if (::fsync(target) != 0) {
    fail(ERR_IO, source, target, temp);
  }
  ::close(source);
  if (::close(target) != 0) {
    ::unlink(temp.c_str());
    FATAL(ERR_IO, kContext);
  }
  // One student works in a folder at a time, so a name found free stays so.
  std::string path = free_name(platform::now_seconds());
  if (path.empty() || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    FATAL(ERR_IO, kContext);
  }
  if (!platform::sync_folder(kHistoryFolder)) {
    FATAL(ERR_IO, kContext);
  }
}

}  // namespace clear
