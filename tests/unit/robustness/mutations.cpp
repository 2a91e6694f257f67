/*
 * Builds the damaged or believable files that a robustness case runs on and puts them in its
 * folder. mutate_content, odd_score_file and plausible_score_file turn random draws into a
 * FilePlan without touching the disk; lay_down alone makes the plan real. The mutations share one
 * signature: each edits the text in place and adds its own words to `what`, so they can be chained
 * and the failure message lists them in order. Since every choice comes from the Rng passed in,
 * adding, removing or reordering a draw changes the files that a given seed produces.
 */
#include "tests/unit/robustness/mutations.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace robustness {
namespace {

using Lines = std::vector<std::string>;

// Lines with their line ends; a last line without one is kept as it is.
Lines split_lines(const std::string& text) {
  // Each piece keeps its '\n', so join(split_lines(t)) gives t back: "a\r\nb" becomes "a\r\n" and
  // "b". A lone '\r' does not split, and empty text gives no lines at all, which the callers must
  // handle before picking one.
  Lines lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string join(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
  }
  return text;
}

std::string replace_all(std::string text,
                        const std::string& from,
                        const std::string& to) {
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Going on after the inserted text keeps a replacement from being searched again. `from` must
    // not be empty, or it would match at each position and the loop would not end.
    pos += to.size();
  }
  return text;
}

// An insertion point from 0 to text.size() inclusive, so the end of the text counts too; empty
// text gives 0.
size_t position(Rng& rng, const std::string& text) {
  return static_cast<size_t>(rng.below(static_cast<int>(text.size()) + 1));
}

// Values for the three-column number fields, and a few that do not fit.
const std::vector<std::string> kFieldValues = {
    "999",   " 99",        " 98", " 97", " 41",  " 40",     " 21",
    " 20",   " 12",        " 11", "  0", " -1",  "-99",     "abc",
    "   ",   "+7 ",        "1e5", "0x9", "\t 5", "9999999", "-32768",
    "65536", "2147483648", "{@}", " 10", "  4",  "  5",     "  9"};

void flip_bytes(Rng& rng, std::string& text, std::string& what) {
  int count = rng.between(1, 16);
  for (int i = 0; i < count && !text.empty(); ++i) {
    // position() can return the size itself, which the remainder folds back to index 0. The loop's
    // empty() test keeps the divisor from being zero.
    text[position(rng, text) % text.size()] = rng.byte();
  }
  what += " bytes x" + std::to_string(count);
}

void truncate(Rng& rng, std::string& text, std::string& what) {
  size_t at = position(rng, text);
  text.resize(at);
  what += " cut at " + std::to_string(at);
}

void long_line(Rng& rng, std::string& text, std::string& what) {
  static const std::string kChars = "xy {@}0123456789";
  Lines lines = split_lines(text);
  // An empty file gets one empty line, so that there is an index to pick and a line to lengthen.
  if (lines.empty()) {
    lines.push_back("");
  }
  size_t index = static_cast<size_t>(rng.below(static_cast<int>(lines.size())));
  int length = rng.between(74, 3000);
  std::string run;
  for (int i = 0; i < length; ++i) {
    run +=
        kChars[static_cast<size_t>(rng.below(static_cast<int>(kChars.size())))];
  }
  std::string& line = lines[index];
  // The line still holds its line end here, so the run can land before, inside or after the CR LF;
  // after it, the run becomes the start of the next line.
  line.insert(static_cast<size_t>(rng.below(static_cast<int>(line.size()) + 1)),
              run);
  text = join(lines);
  what += " line " + std::to_string(index + 1) + " longer by " +
          std::to_string(length);
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A line that starts with a number field, as the header of a question
// record does.
bool starts_with_field(const std::string& line) {
  // The size test must come first, as it guards the three indexes. "  5", " 12" and "123" pass;
  // "12 " does not, because the third column must be a digit.
  return line.size() >= 3 && (line[0] == ' ' || is_digit(line[0])) &&
         (line[1] == ' ' || is_digit(line[1])) && is_digit(line[2]);
}

// The first line (the header or page table of every content file), a line
// that starts with a field, or any line.
size_t pick_field_line(Rng& rng, const Lines& lines) {
  // Draws 0 to 39 give the first line, 40 to 79 a later line that starts with a field, 80 to 99
  // any line. When no later line starts with a field, the middle range falls through to any line.
  // `lines` must not be empty.
  int kind = rng.below(100);
  if (kind < 40) {
    return 0;
  }
  if (kind < 80) {
    std::vector<size_t> headers;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (starts_with_field(lines[i])) {
        headers.push_back(i);
      }
    }
    if (!headers.empty()) {
      return rng.pick(headers);
    }
  }
  return static_cast<size_t>(rng.below(static_cast<int>(lines.size())));
}

// Replaces the three columns of some fields on one line.
void number_fields(Rng& rng, std::string& text, std::string& what) {
  Lines lines = split_lines(text);
  if (lines.empty()) {
    lines.push_back("\r\n");
  }
  size_t index = pick_field_line(rng, lines);
  std::string& line = lines[index];
  std::string end;
  // The line end comes off first so that padding and new values go before it; it is put back after
  // the loop. Inserting at the front of `end` restores the order: '\n' is popped first, then '\r'
  // goes before it.
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
    end.insert(end.begin(), line.back());
    line.pop_back();
  }
  int count = rng.between(1, 6);
  for (int i = 0; i < count; ++i) {
    // Fields start at columns 0, 3, 6 and so on up to 51. For column 51 a line of 10 characters is
    // padded with spaces to 54, so that replace() has three columns to work on.
    size_t column = static_cast<size_t>(3 * rng.below(18));
    if (line.size() < column + 3) {
      line.resize(column + 3, ' ');
    }
    // A value of another length than three moves the rest of the line: "9999999" pushes it four
    // columns to the right.
    line.replace(column, 3, rng.pick(kFieldValues));
  }
  line += end;
  text = join(lines);
  what += " fields of line " + std::to_string(index + 1);
}

void line_ends(Rng& rng, std::string& text, std::string& what) {
  switch (rng.below(3)) {
    case 0:
      text = replace_all(text, "\r\n", "\r");
      what += " CR line ends";
      break;
    case 1:
      text = replace_all(text, "\r\n", "\n");
      what += " LF line ends";
      break;
    default:
      // Removing both characters one after the other also catches a CR or LF that stands alone,
      // and leaves the whole file as a single line.
      text = replace_all(replace_all(text, "\r", ""), "\n", "");
      what += " no line ends";
      break;
  }
}

void many_lines(Rng& rng, std::string& text, std::string& what) {
  Lines lines = split_lines(text);
  int count = rng.between(100, 1500);
  std::string line = lines.empty() ? std::string("x\r\n") : rng.pick(lines);
  // The cap bounds the growth: 1500 copies of at most 202 bytes add no more than 303000 bytes.
  if (line.size() > 200) {
    line = line.substr(0, 200) + "\r\n";  // a file of one line stays small
  }
  size_t at =
      static_cast<size_t>(rng.below(static_cast<int>(lines.size()) + 1));
  lines.insert(lines.begin() + static_cast<long>(at),
               static_cast<size_t>(count), line);
  text = join(lines);
  what += " " + std::to_string(count) + " lines more";
}

void drop_or_swap_lines(Rng& rng, std::string& text, std::string& what) {
  Lines lines = split_lines(text);
  // With fewer than two lines there is nothing to swap, so both the text and `what` stay as they
  // were.
  if (lines.size() < 2) {
    return;
  }
  int n = static_cast<int>(lines.size());
  if (rng.percent(50)) {
    int count = rng.between(1, 20);
    // The count may exceed the number of lines, so emptiness is tested before each draw and erase.
    for (int i = 0; i < count && !lines.empty(); ++i) {
      lines.erase(lines.begin() + rng.below(static_cast<int>(lines.size())));
    }
    what += " " + std::to_string(count) + " lines fewer";
  } else {
    int a = rng.below(n), b = rng.below(n);
    std::swap(lines[static_cast<size_t>(a)], lines[static_cast<size_t>(b)]);
    what += " lines " + std::to_string(a + 1) + "<>" + std::to_string(b + 1);
  }
  text = join(lines);
}

void odd_characters(Rng& rng, std::string& text, std::string& what) {
  // The explicit length takes the seven characters without the literal's terminator; the NUL is
  // then added as an eighth character of its own, and size() counts it.
  static const std::string kOdd = std::string("{@}\t\x1a\xff\x80", 7) + '\0';
  int count = rng.between(1, 30);
  for (int i = 0; i < count; ++i) {
    text.insert(
        position(rng, text), 1,
        kOdd[static_cast<size_t>(rng.below(static_cast<int>(kOdd.size())))]);
  }
  what += " odd characters x" + std::to_string(count);
}

void garbage(Rng& rng, std::string& text, std::string& what) {
  int length = rng.below(4000);
  // Drops whatever earlier mutations in the chain made. A length of 0 leaves the file empty.
  text.clear();
  for (int i = 0; i < length; ++i) {
    text += rng.byte();
  }
  what += " garbage of " + std::to_string(length);
}

using Mutation = void (*)(Rng&, std::string&, std::string&);
// pick() is uniform over the entries, so listing number_fields twice gives it two chances in ten
// against one for each of the others.
const std::vector<Mutation> kMutations = {
    flip_bytes, truncate,   long_line,          number_fields,  number_fields,
    line_ends,  many_lines, drop_or_swap_lines, odd_characters, garbage,
};

// Text for a line of the score file, chosen from a list or made up.
std::string odd_number(Rng& rng, const std::vector<std::string>& usual) {
  static const std::vector<std::string> kOdd = {
      "-1",    "-2100",      "32767",       "32768", "-32768", "65536",
      "99999", "2147483647", "99999999999", "abc",   "",       " ",
      "+5",    "-",          "0x10",        "1.5",   "12abc",  "\t42"};
  return rng.percent(50) ? rng.pick(usual) : rng.pick(kOdd);
}

std::string odd_name(Rng& rng) {
  // The lengths crowd around 23, the longest name line that written_score_fault accepts, to try
  // both sides of that limit.
  static const std::vector<int> kLengths = {0, 1, 21, 22, 23, 24, 25, 100};
  int length = rng.percent(70) ? rng.pick(kLengths) : rng.below(200);
  std::string name;
  for (int i = 0; i < length; ++i) {
    int kind = rng.below(10);
    if (kind == 0) {
      name += "{@}"[rng.below(3)];
    } else if (kind == 1) {
      name += static_cast<char>(rng.between(128, 255));
    } else {
      // This range stops at 'z', so the braces come only from the first branch, which draws them
      // far more often than an even spread would.
      name += static_cast<char>(rng.between(32, 122));
    }
  }
  return name;
}

std::string odd_answers(Rng& rng) {
  // A well-formed file has 40 answers; 39 and 41 miss that by one.
  static const std::vector<int> kLengths = {0, 1, 10, 39, 40, 41, 200};
  static const std::string kDigits = "0123456789";
  static const std::string kMixed = "0123456789abcdefxyzABC -+\t{@}";
  const std::string& chars = rng.percent(60) ? kDigits : kMixed;
  int length = rng.percent(80) ? rng.pick(kLengths) : rng.below(300);
  std::string answers;
  for (int i = 0; i < length; ++i) {
    answers +=
        chars[static_cast<size_t>(rng.below(static_cast<int>(chars.size())))];
  }
  return answers;
}

}  // namespace

FilePlan mutate_content(Rng& rng,
                        const std::string& original,
                        int keep_percent) {
  FilePlan plan;
  if (rng.percent(keep_percent)) {
    plan.bytes = original;
    plan.what = "as shipped";
    return plan;
  }
  // The bounds are cumulative and must stay in rising order. Of 100 draws, 0 to 4 give a missing
  // file, 5 to 7 a folder, 8 and 9 a device, 10 a pipe, 11 to 14 an empty file, and the other 85
  // go on to the mutations.
  int fate = rng.below(100);
  if (fate < 5) {
    plan.kind = FilePlan::Kind::kMissing;
    plan.what = "missing";
    return plan;
  }
  if (fate < 8) {
    plan.kind = FilePlan::Kind::kDirectory;
    plan.what = "a folder";
    return plan;
  }
  if (fate < 10) {
    plan.kind = FilePlan::Kind::kDevice;
    plan.what = "a link to /dev/null";
    return plan;
  }
  if (fate < 11) {
    plan.kind = FilePlan::Kind::kPipe;
    plan.what = "a pipe";
    return plan;
  }
  if (fate < 15) {
    // The kind stays kBytes with no bytes, so lay_down still writes a file, unlike kMissing.
    plan.what = "empty";
    return plan;
  }
  plan.bytes = original;
  int count = rng.between(1, 3);
  for (int i = 0; i < count; ++i) {
    // Each mutation works on the result of the one before, and the same one may come up again.
    rng.pick(kMutations)(rng, plan.bytes, plan.what);
  }
  return plan;
}

FilePlan odd_score_file(Rng& rng) {
  static const std::vector<std::string> kEnds = {"\r\n", "\r\n", "\r\n", "\n",
                                                 "\r",   " ",    ""};
  static const std::vector<std::string> kSeconds = {"2100", "0000", "0754",
                                                    "0001", "2099"};
  static const std::vector<std::string> kStatuses = {"0", "1", "4", "5", "8",
                                                     "2", "3", "6", "7", "9"};
  static const std::vector<std::string> kReserved = {"99", "00", "98"};
  std::string seconds = odd_number(rng, kSeconds);
  // The elements of a braced list are evaluated from left to right, so the draws keep a fixed
  // order. `seconds` was drawn beforehand so that the two time lines can agree.
  std::vector<std::string> lines = {
      odd_name(rng),
      seconds,
      rng.percent(70) ? seconds : odd_number(rng, kSeconds),
      odd_number(rng, kStatuses),
      odd_number(rng, kReserved),
      odd_answers(rng),
  };
  // Sometimes lines go missing or more follow.
  if (rng.percent(10)) {
    // Keeps 0 to 5 of the six lines, so at least the answers line goes. The other branch is tried
    // only when this one is not taken, in about 9 of 100 cases.
    lines.resize(static_cast<size_t>(rng.below(6)));
  } else if (rng.percent(10)) {
    lines.push_back(odd_answers(rng));
  }
  FilePlan plan;
  bool one_end = rng.percent(70);
  std::string end = one_end ? std::string("\r\n") : rng.pick(kEnds);
  for (size_t i = 0; i < lines.size(); ++i) {
    plan.bytes += lines[i];
    // Line ends go between lines only; the last line has none, as in plausible_score_file.
    if (i + 1 < lines.size()) {
      plan.bytes += one_end ? end : rng.pick(kEnds);
    }
  }
  plan.what = "odd score file";
  if (rng.percent(20)) {
    std::string what;
    rng.pick(kMutations)(rng, plan.bytes, what);
    // The mutation's words begin with a space, which gives for example "odd score file then cut at
    // 5".
    plan.what += " then" + what;
  }
  return plan;
}

FilePlan plausible_score_file(Rng& rng) {
  static const std::vector<int> kStatuses = {0, 1, 4, 5, 8};
  static const std::string kCodes = "012349";
  // odd_name makes no CR or LF, so after the cut to 22 characters the name is still exactly one
  // line.
  std::string name = odd_name(rng).substr(0, 22);
  char numbers[64];
  int seconds = rng.between(0, 2100);
  // For 754 seconds and status 4 this gives "0754\r\n0754\r\n4\r\n99\r\n", 19 characters, well
  // inside the buffer.
  std::snprintf(numbers, sizeof numbers, "%04d\r\n%04d\r\n%d\r\n%02d\r\n",
                seconds, seconds, rng.pick(kStatuses), 99);
  // Answers up to a point, as a test left off, then some scattered ones.
  std::string answers(40, '0');
  int answered = rng.between(0, 40);
  for (int i = 0; i < 40; ++i) {
    if (i < answered || rng.percent(10)) {
      // Indexes 1 to 5 choose among 1, 2, 3, 4 and 9; index 0 is left out because '0' marks a
      // place without an answer.
      answers[static_cast<size_t>(i)] =
          kCodes[static_cast<size_t>(rng.between(1, 5))];
    }
  }
  FilePlan plan;
  plan.bytes = name + "\r\n" + numbers + answers;
  plan.what = "score file of " + std::to_string(answered) + " answers";
  return plan;
}

void lay_down(const testing_support::TempDir& dir,
              const std::string& name,
              const FilePlan& plan) {
  std::string path = dir.path() + "/" + name;
  std::error_code ignored;
  // Whatever stood under the name must go first: writing through an old link would reach the
  // device, and opening an old pipe could block. For a link only the link itself is removed. The
  // error_code form does not throw.
  std::filesystem::remove_all(path, ignored);
  switch (plan.kind) {
    case FilePlan::Kind::kBytes:
      dir.write(name, plan.bytes);
      break;
    case FilePlan::Kind::kDirectory:
      std::filesystem::create_directory(path);
      break;
    case FilePlan::Kind::kDevice:
      std::filesystem::create_symlink("/dev/null", path);
      break;
    case FilePlan::Kind::kPipe:
      ::mkfifo(path.c_str(), 0600);
      break;
    case FilePlan::Kind::kMissing:
      // The removal above has already done the work.
      break;
  }
}

}  // namespace robustness
