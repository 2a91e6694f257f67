// Checks a content folder: prints one line per fault and exits 1 when there
// is any, prints nothing and exits 0 on a good folder.
#include <cstdio>

#include "tools/content_check/checks.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CONTENT_FOLDER\n", argv[0]);
    return 2;
  }
  auto faults = content_check::check_content(argv[1]);
  for (const auto& fault : faults) {
    std::printf("%s\n", content_check::format_fault(fault).c_str());
  }
  return faults.empty() ? 0 : 1;
}
