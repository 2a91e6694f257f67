#include "formats/score_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "formats/text_file.h"
#include "platform/files/file_save.h"

namespace {

// What a reserved value outside its two digits reads as: the value every
// writer starts with.
constexpr int kReservedValue = 99;

// Reads a decimal number as "%d" does: white space skipped, then an optional
// sign and digits. On no number the position is left at the character that
// failed, so every later number fails too, as with scanf.
bool scan_number(const std::string& text, size_t& pos, int& value) {
  size_t p = pos;
  while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) {
    ++p;
  }
  size_t start = p;
  bool negative = false;
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) {
    negative = text[p] == '-';
    ++p;
  }
  if (p >= text.size() || !std::isdigit(static_cast<unsigned char>(text[p]))) {
    pos = start;
    return false;
  }
  long number = 0;
  while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
    if (number < 1000000000) {
      number = number * 10 + (text[p] - '0');
    }
    ++p;
  }
  // Beyond int the value saturates instead of wrapping.
  if (number > INT_MAX) {
    number = INT_MAX;
  }
  value = static_cast<int>(negative ? -number : number);
  pos = p;
  return true;
}

}  // namespace

FileRead read_score_file(const char* path,
                         ScoreRecord& record,
                         const ScoreFields& fields) {
  std::string text;
  FileRead loaded = load_text_file(path, text);
  if (loaded != FileRead::kOk) {
    return loaded;
  }
  size_t pos = 0;
  std::string line;
  if (!read_line(text, pos, kNameSize, line)) {
    return FileRead::kReadError;
  }
  // A name line too long for the field: the rest of it is skipped, so the
  // numbers are still read from their own lines.
  if (line.back() != '\n') {
    size_t end = text.find('\n', pos);
    pos = end == std::string::npos ? text.size() : end + 1;
  }
  std::memset(record.name, 0, sizeof record.name);
  std::memcpy(record.name, line.data(), line.size());

  int numbers[4] = {};
  bool parsed[4];
  for (int i = 0; i < 4; ++i) {
    parsed[i] = scan_number(text, pos, numbers[i]);
  }
  // Times into the range the file holds (a larger or negative one would
  // wrap in 16 bits and end the test at once); a reserved value outside its
  // two digits as kReservedValue.
  for (int i : {0, 1}) {
    numbers[i] = numbers[i] < 0 ? 0 : std::min(numbers[i], kTestSeconds);
  }
  if (numbers[3] < 0 || numbers[3] > 99) {
    numbers[3] = kReservedValue;
  }
  for (int i = 0; i < 4; ++i) {
    if (parsed[i] && fields.line[i] != nullptr) {
      record.*fields.line[i] = static_cast<int16_t>(numbers[i]);
    }
  }
  if (!fields.answers) {
    return FileRead::kOk;
  }
  // The line end after line 5, then one answer code per character.
  if (pos < text.size()) {
    ++pos;
  }
  for (int k = 0; k < kQuestionCount && pos < text.size(); ++k, ++pos) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    record.answers[k] = std::isdigit(c) ? static_cast<int16_t>(c - '0') : 0;
  }
  return FileRead::kOk;
}

std::string score_file_text(const ScoreRecord& record) {
  std::string bytes;
  std::string name(record.name, strnlen(record.name, sizeof record.name));
  if (!name.empty() && name.back() == '\n') {
    name.pop_back();
  }
  // The name line always ends with its line end, also for a name that
  // filled the field, so the numbers keep their own lines.
  bytes += name + "\r\n";
  char number[80];
  std::snprintf(number, sizeof number, "%04d\r\n%04d\r\n%d\r\n%02d\r\n",
                record.seconds_left, record.seconds_left, record.status,
                record.reserved);
  bytes += number;
  for (int16_t code : record.answers) {
    std::snprintf(number, sizeof number, "%d", code);
    bytes += number[0];
  }
  return bytes;
}

platform::SaveResult save_score_file(const ScoreRecord& record) {
  return platform::save_file(kScoreFileName, score_file_text(record));
}

ScoreRecord cleared_record(const char* name_line) {
  ScoreRecord record{};
  std::strncpy(record.name, name_line, sizeof record.name - 1);
  record.seconds_left = kTestSeconds;
  record.seconds_line2 = kTestSeconds;
  record.status = STATUS_NONE;
  record.reserved = 99;
  return record;
}

bool holds_answer(const ScoreRecord& record) {
  for (int16_t code : record.answers) {
    if (code != ANSWER_NONE) {
      return true;
    }
  }
  return false;
}

namespace {

bool last_answered(const ScoreRecord& record, int last_question) {
  if (last_question < 1 || last_question > kQuestionCount) {
    last_question = kQuestionCount;
  }
  return record.answers[last_question - 1] != ANSWER_NONE;
}

}  // namespace

int16_t test_status(const ScoreRecord& record,
                    bool time_expired,
                    int last_question) {
  if (time_expired || last_answered(record, last_question)) {
    return STATUS_TEST_COMPLETED;
  }
  return STATUS_TEST_IN_PROGRESS;
}

int16_t tutorial_status(const ScoreRecord& record, int last_question) {
  return last_answered(record, last_question) ? STATUS_TUTORIAL_COMPLETED
                                              : STATUS_TUTORIAL_IN_PROGRESS;
}
