#include "clear/time_history.h"

#include "formats/time_file.h"
#include "platform/files/file_copy.h"
#include "platform/files/file_save.h"
#include "platform/files/file_system.h"
#include "windows/fatal.h"

namespace clear {
namespace {

constexpr const char* kKeepContext = "SAVE_HISTORY";
constexpr const char* kClearContext = "CLEAR_TIMES";

}  // namespace

void keep_times(const std::string& score_copy) {
  if (score_copy.empty()) {
    return;
  }
  const platform::PathInfo info = platform::path_info(kTimeFileName);
  if (info.kind == platform::PathKind::kUnknown) {
    FATAL(ERR_OPEN, kKeepContext);
  }
  // Nothing to keep, or nothing the programs would read.
  if (info.kind != platform::PathKind::kFile) {
    return;
  }
  std::string folder = score_copy.substr(0, score_copy.rfind('/'));
  std::string temp;
  switch (platform::copy_to_temporary(kTimeFileName, folder, temp)) {
    case platform::CopyResult::kCopied:
      break;
    case platform::CopyResult::kCannotOpen:
      FATAL(ERR_OPEN, kKeepContext);
    case platform::CopyResult::kCopyFailed:
      FATAL(ERR_IO, kKeepContext);
  }
  // The rename replaces whatever had the name, a link included, without
  // following it.
  if (!platform::rename_file(temp, time_path_for(score_copy))) {
    platform::remove_file(temp);
    FATAL(ERR_IO, kKeepContext);
  }
  if (!platform::sync_folder(folder)) {
    FATAL(ERR_IO, kKeepContext);
  }
}

void CLEAR_TIMES() {
  const platform::PathInfo info = platform::path_info(kTimeFileName);
  // Only a regular file holds times that Test Mode would read.
  if (info.kind != platform::PathKind::kFile) {
    return;
  }
  switch (platform::save_file(kTimeFileName, time_file_text(QuestionTimes{}))) {
    case platform::SaveResult::kSaved:
      return;
    case platform::SaveResult::kCannotCreate:
      FATAL(ERR_OPEN, kClearContext);
    case platform::SaveResult::kWriteFailed:
      FATAL(ERR_IO, kClearContext);
  }
}

}  // namespace clear
