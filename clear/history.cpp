#include "clear/history.h"

#include <ctime>

#include "formats/score_file.h"
#include "platform/files/file_copy.h"
#include "platform/files/file_save.h"
#include "platform/files/file_system.h"
#include "platform/platform.h"
#include "windows/fatal.h"

namespace clear {
namespace {

constexpr const char* kContext = "SAVE_HISTORY";

// Whether the score file must be kept: false when there is none, when it is
// no regular file (which the programs do not read either), or when it holds
// no answer and its status shows no mode started (a test whose time ran out
// before any answer is an attempt too). A file that the programs would read
// but that cannot be read now cannot be copied, so it is not cleared
// either.
bool needs_copy() {
  const platform::PathInfo info = platform::path_info(kScoreFileName);
  if (info.kind == platform::PathKind::kUnknown) {
    FATAL(ERR_OPEN, kContext);
  }
  if (info.kind != platform::PathKind::kFile) {
    return false;
  }
  ScoreRecord record{};
  switch (read_score_file(kScoreFileName, record, kWholeRecord)) {
    case FileRead::kOk:
      return holds_answer(record) || record.status != STATUS_NONE;
    case FileRead::kCannotOpen:
      FATAL(ERR_OPEN, kContext);
    case FileRead::kReadError:
      // An empty file holds no answer.
      if (info.size == 0) {
        return false;
      }
      FATAL(ERR_IO, kContext);
  }
  return false;
}

void make_folder() {
  switch (platform::make_folder(kHistoryFolder)) {
    case platform::FolderMade::kMade:
      if (!platform::sync_folder(".")) {
        FATAL(ERR_IO, kContext);
      }
      return;
    case platform::FolderMade::kThere:
      // A link named history is never followed, whoever made it: the
      // copies of the student's attempts go into the student's folder and
      // nowhere else.
      if (platform::entry_info(kHistoryFolder).kind !=
          platform::PathKind::kFolder) {
        FATAL(ERR_OPEN, kContext);
      }
      return;
    case platform::FolderMade::kCannotMake:
      FATAL(ERR_OPEN, kContext);
  }
}

// The first name of the clear's second that no copy has taken yet; empty
// when the folder cannot be searched. A link counts as taken, never followed.
std::string free_name(int64_t seconds) {
  for (int n = 1;; ++n) {
    std::string path =
        std::string(kHistoryFolder) + "/" + history_name(seconds, n);
    switch (platform::entry_info(path).kind) {
      case platform::PathKind::kNone:
        return path;
      case platform::PathKind::kUnknown:
        return std::string();
      default:
        break;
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

std::string SAVE_HISTORY() {
  if (!needs_copy()) {
    return std::string();
  }
  make_folder();
  // The copy is written beside its final name and renamed only once it is
  // on disk, so the history never holds a half copy under a dated name.
  std::string temp;
  switch (platform::copy_to_temporary(kScoreFileName, kHistoryFolder, temp)) {
    case platform::CopyResult::kCopied:
      break;
    case platform::CopyResult::kCannotOpen:
      FATAL(ERR_OPEN, kContext);
    case platform::CopyResult::kCopyFailed:
      FATAL(ERR_IO, kContext);
  }
  // One student works in a folder at a time, so a name found free stays so.
  std::string path = free_name(platform::now_seconds());
  if (path.empty() || !platform::rename_file(temp, path)) {
    platform::remove_file(temp);
    FATAL(ERR_IO, kContext);
  }
  if (!platform::sync_folder(kHistoryFolder)) {
    FATAL(ERR_IO, kContext);
  }
  return path;
}

}  // namespace clear
