#include "tools/report/report_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "formats/tally.h"

namespace report {

std::string format_date(int64_t seconds, bool short_form) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text,
                short_form ? "%Y-%m-%d %H:%M" : "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

int time_used(const Attempt& attempt) {
  return kTestSeconds - attempt.record.seconds_left;
}

std::string format_time_used(int seconds) {
  if (seconds < 0 || seconds > kTestSeconds) {
    return "--:--";
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::string topic_name(int topic) {
  std::string name = score::kTopicNames[topic];
  size_t first = name.find_first_not_of(' ');
  size_t last = name.find_last_not_of(' ');
  return first == std::string::npos ? "" : name.substr(first, last - first + 1);
}

std::string topic_field(int topic) {
  std::string field;
  for (char c : topic_name(topic)) {
    field += c == ' ' ? '_' : static_cast<char>(std::tolower(c));
  }
  return field;
}

double shown_percent(int part, int whole) {
  // Formatted as the screen formats it, so that it rounds the same way.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", score::percent_of(part, whole));
  return std::strtod(text, nullptr);
}

std::string bar(int part, int whole, int width) {
  int filled = 0;
  if (whole > 0 && part > 0) {
    // Only whole cells, so that a full bar means all right.
    filled = static_cast<int>(static_cast<long long>(width) * part / whole);
  }
  filled = std::min(std::max(filled, 0), width);
  return std::string(filled, '#') + std::string(width - filled, '.');
}

size_t utf8_length(const std::string& text, size_t i) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                                                 : 0;
  if (length == 0 || i + length > text.size()) {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
      return 0;
    }
  }
  unsigned char second = static_cast<unsigned char>(text[i + 1]);
  bool overlong =
      (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
  bool out_of_range = (lead == 0xED && second >= 0xA0) ||  // surrogates
                      (lead == 0xF4 && second >= 0x90);
  return overlong || out_of_range ? 0 : length;
}

std::string printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    size_t length = byte >= 0x80 ? utf8_length(text, i) : 1;
    // C0, DEL and C1 controls: U+0080 to U+009F are C2 80 to C2 9F in
    // UTF-8, and a byte 0x80 to 0x9F outside any sequence is one too in the
    // 8-bit sets a terminal may take it in.
    bool control = byte < 32 || byte == 127 ||
                   (length == 2 && byte == 0xC2 &&
                    static_cast<unsigned char>(text[i + 1]) < 0xA0) ||
                   (length == 0 && byte < 0xA0);
    if (control) {
      out += '?';
      i += length == 0 ? 1 : length;
    } else if (length == 0) {
      out += text[i++];  // a Latin-1 letter in a name that is not UTF-8
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

std::string cut_to(const std::string& text, size_t characters) {
  size_t i = 0;
  for (size_t n = 0; n < characters && i < text.size(); ++n) {
    size_t length = utf8_length(text, i);
    i += length == 0 ? 1 : length;
  }
  return text.substr(0, i);
}

}  // namespace report
