/*
 * Turns text into sets of short keys, so that two texts can be compared by the words they share
 * whatever their case or ending. Text is first cut into lower-case words, short and listed words
 * are dropped, and the rest are reduced to keys. Words with the same key merge in the set.
 */
#include "tools/content_check/words.h"

#include <cctype>

namespace content_check {

namespace {

// Function words that say nothing of what a sentence is about.
const Words kFunction = {
    "about",  "after", "again",  "all",   "also",  "any",     "because",
    "before", "being", "both",   "each",  "even",  "how",     "more",
    "most",   "much",  "only",   "other", "our",   "out",     "over",
    "own",    "same",  "should", "some",  "such",  "then",    "through",
    "too",    "under", "upon",   "very",  "where", "whether", "while",
    "why",    "will",  "you",    "yet",   "just",  "onto"};

}  // namespace

const Words kCommon = {
    "and",   "are",   "but",   "can",   "for",   "had",  "has",  "have",
    "her",   "him",   "his",   "its",   "not",   "one",  "she",  "that",
    "the",   "their", "them",  "they",  "this",  "was",  "were", "what",
    "when",  "which", "who",   "with",  "from",  "into", "been", "than",
    "there", "these", "those", "would", "could", "does", "did",  "your"};

std::string word_key(std::string w) {
  // Longer endings are tried first and one at most comes off, so "boxes" gives "box", not "boxe".
  // At least three letters must remain: "used" stays whole, since taking "ed" would leave two.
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

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::string current;
  // The added space ends the last word. A colour mark does not end one, so "{ze}bra" is "zebra",
  // while "don't" splits into "don" and "t".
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

Words keys_of(const std::string& text, const Words& skip) {
  Words keys;
  for (const std::string& w : words_of(text)) {
    // Length and list are tested on the whole word, before its ending comes off.
    if (w.size() >= 3 && skip.count(w) == 0) {
      keys.insert(word_key(w));
    }
  }
  return keys;
}

Words content_keys(const std::string& text) {
  Words keys;
  for (const std::string& w : words_of(text)) {
    if (w.size() >= 3 && kCommon.count(w) == 0 && kFunction.count(w) == 0) {
      keys.insert(word_key(w));
    }
  }
  return keys;
}

}  // namespace content_check
