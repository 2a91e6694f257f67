#include <sys/stat.h>

#include <string>

#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"

namespace content_check {

namespace {

constexpr const char* kName = "zeblogo.pic";
constexpr long long kPictureBytes = 16384;

}  // namespace

void check_logo(const std::string& folder, FaultList& faults) {
  // Raw bytes in mode 4's layout: only the size can be wrong.
  struct stat info;
  if (::stat((folder + "/" + kName).c_str(), &info) != 0 ||
      !S_ISREG(info.st_mode)) {
    faults.add(kName, 0, rule::kMissing);
    return;
  }
  if (info.st_size < kPictureBytes) {
    faults.add(kName, 0, rule::kLogoSize,
               std::to_string(info.st_size) + " bytes");
  }
}

}  // namespace content_check
