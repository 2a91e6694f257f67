// Broken versions of the content and score files: the shipped file changed
// by a few random mutations, or a score file made up from odd lines.
#pragma once

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/unit/robustness/rng.h"

namespace robustness {

// What the case's folder holds under one file name.
struct FilePlan {
  // A device or a pipe in place of a file must not hold a program up.
  enum class Kind { kBytes, kMissing, kDirectory, kDevice, kPipe };
  Kind kind = Kind::kBytes;
  std::string bytes;
  std::string what;  // how it was made, for the failure message
};

// The file as shipped with `keep_percent` chance, else changed by one to
// three mutations, or replaced by nothing, an empty file, a folder, a link
// to a device or a pipe.
FilePlan mutate_content(Rng& rng,
                        const std::string& original,
                        int keep_percent);

// A score file of six lines, each of them possibly odd: names of 0 to 100
// characters, numbers too large, negative or not numbers at all, statuses no
// writer produces, answer codes 5 to 8 and letters, missing or extra lines
// and any kind of line end.
FilePlan odd_score_file(Rng& rng);

// A score file as the writers leave it, with a random name, time, status and
// answers, so that the programs get past reading it.
FilePlan plausible_score_file(Rng& rng);

// Puts the plan into the folder under the name.
void lay_down(const testing_support::TempDir& dir,
              const std::string& name,
              const FilePlan& plan);

}  // namespace robustness
