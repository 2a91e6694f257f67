// The pieces of text that every report format shares: dates, times, topic
// names, rounded percentages, bars and text safe to print.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/report/class_reader.h"

namespace report {

// Local time: "YYYY-MM-DDTHH:MM:SS", or "YYYY-MM-DD HH:MM" when short.
std::string format_date(int64_t seconds, bool short_form);

// Seconds of test time used: the test's time less the time left.
int time_used(const Attempt& attempt);

// "MM:SS" of a time used within the test's time, else "--:--".
std::string format_time_used(int seconds);

// The topic's name without the padding of the score screen, and a name for
// field names ("prose_fiction").
std::string topic_name(int topic);
std::string topic_field(int topic);

// The percentage the score screen shows, rounded to its one decimal.
double shown_percent(int part, int whole);

// `width` cells: '#' for each whole share of 1/width reached, '.' for the
// rest.
std::string bar(int part, int whole, int width);

// The length of the UTF-8 sequence of two to four bytes that starts at
// byte `i`, 0 when the bytes there are not one (a stray continuation byte, a
// cut or overlong form, a surrogate).
size_t utf8_length(const std::string& text, size_t i);

// The text with every control character as "?" (C0 and DEL; C1 as
// U+0080 to U+009F in UTF-8 or as a byte 0x80 to 0x9F outside UTF-8), so
// that names and folder names from files cannot drive the terminal.
std::string printable(const std::string& text);

// The first `characters` characters of the text (a UTF-8 sequence counts as
// one, any other byte as one), never a sequence cut in two.
std::string cut_to(const std::string& text, size_t characters);

}  // namespace report
