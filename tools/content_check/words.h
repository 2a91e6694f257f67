// Words as the cue checks compare them: lower case, without the colour marks,
// plural and verb endings taken off.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace content_check {

using Words = std::set<std::string>;

// Small words that any two sentences share.
extern const Words kCommon;

// "ticks", "ticking" and "ticked" are one word here: a plural or verb ending
// comes off, and five letters are compared.
std::string word_key(std::string w);

// The words of a text, lower case, without the colour marks.
std::vector<std::string> words_of(const std::string& text);

// The keys of the words of three letters or more that are not in `skip`.
Words keys_of(const std::string& text, const Words& skip = kCommon);

// The keys of a text's content words: kCommon and the other function words
// (about, after, only, such, ...) left out.
Words content_keys(const std::string& text);

}  // namespace content_check
