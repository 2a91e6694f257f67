// What a program can tell of the cues that let a student pick the best
// answer without reading the passage.
#include <string>

#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/words.h"

namespace content_check {

namespace {

// Words that make a choice sweeping; the one choice without any stands out.
const Words kAbsolute = {"all",     "always",   "completely", "entirely",
                         "every",   "everyone", "everything", "never",
                         "none",    "nothing",  "solely",     "totally",
                         "utterly", "wholly"};

// The text between pairs of double quotes.
std::string quoted(const std::string& stem) {
  std::string inside;
  bool open = false;
  for (char c : stem) {
    if (c == '"') {
      open = !open;
      inside += ' ';
    } else if (open) {
      inside += c;
    }
  }
  return inside;
}

bool shares(const Words& a, const Words& b) {
  for (const std::string& w : a) {
    if (b.count(w) != 0) {
      return true;
    }
  }
  return false;
}

bool absolute(const std::string& text) {
  for (const std::string& w : words_of(text)) {
    if (kAbsolute.count(w) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

void check_cues(const std::string& file,
                int line,
                const std::string& stem,
                const std::string (&choices)[4],
                int best,
                FaultList& faults) {
  int b = best - 1;
  Words quote = keys_of(quoted(stem));
  bool best_echoes = shares(quote, keys_of(choices[b]));
  bool other_echoes = false;
  bool others_absolute = true;
  for (int k = 0; k < 4; ++k) {
    if (k != b) {
      other_echoes = other_echoes || shares(quote, keys_of(choices[k]));
      others_absolute = others_absolute && absolute(choices[k]);
    }
  }
  if (best_echoes && !other_echoes) {
    faults.add(file, line, rule::kQuotedEcho);
  }
  if (others_absolute && !absolute(choices[b])) {
    faults.add(file, line, rule::kAbsoluteCue);
  }
}

}  // namespace content_check
