#include "tools/report/report_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "content/tally.h"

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

std::string printable(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      c = '?';
    }
  }
  return out;
}

}  // namespace report
