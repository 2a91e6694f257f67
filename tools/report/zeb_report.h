// The class report tool: reads student folders' score files and prints each
// attempt's score by topic, or with --items the analysis of every question.
#pragma once

#include <ostream>

#include "zeb_version.h"

namespace report {

constexpr const char* kVersion = "zeb_report " ZEB_VERSION;

enum ReportExit {
  kAllRead = 0,
  kSomeSkipped = 1,
  kUsageError = 2,
};

// The whole tool: the report on `out`, every folder or file left out, and
// usage errors, on `err`. Returns the exit code.
int run(int argc,
        const char* const* argv,
        std::ostream& out,
        std::ostream& err);

}  // namespace report
