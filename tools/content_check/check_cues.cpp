// What a program can tell of the cues that let a student pick the best
// answer without reading the passage.
#include <cctype>
#include <set>
#include <string>

#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"

namespace content_check {

namespace {

using Words = std::set<std::string>;

// Small words that any two sentences share.
const Words kCommon = {
    "and",   "are",   "but",   "can",   "for",   "had",  "has",  "have",
    "her",   "him",   "his",   "its",   "not",   "one",  "she",  "that",
    "the",   "their", "them",  "they",  "this",  "was",  "were", "what",
    "when",  "which", "who",   "with",  "from",  "into", "been", "than",
    "there", "these", "those", "would", "could", "does", "did",  "your"};

// Words that make a choice sweeping; the one choice without any stands out.
const Words kAbsolute = {"all",     "always",   "completely", "entirely",
                         "every",   "everyone", "everything", "never",
                         "none",    "nothing",  "solely",     "totally",
                         "utterly", "wholly"};

// "ticks", "ticking" and "ticked" are one word here: a plural or verb ending
// comes off, and five letters are compared.
std::string word_key(std::string w) {
  for (const char* end : {"ing", "ed", "es", "s"}) {
    std::string e(end);
    if (w.size() >= e.size() + 3 &&
        w.compare(w.size() - e.size(), e.size(), e) == 0) {
      w.erase(w.size() - e.size());
      break;
    }
  }
  return w.substr(0, 5);
}

// The words of a text, lower case, without the colour marks.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string current;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      current += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (c != '{' && c != '}' && c != '@') {
      if (!current.empty()) {
        words.push_back(current);
      }
      current.clear();
    }
  }
  return words;
}

Words keys_of(const std::string& text) {
  Words keys;
  for (const std::string& w : words_of(text)) {
    if (w.size() >= 3 && kCommon.count(w) == 0) {
      keys.insert(word_key(w));
    }
  }
  return keys;
}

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
