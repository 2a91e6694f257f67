// A small class in a temporary folder: a key whose answers run 1 2 3 4
// over and over, ten questions to each topic, and one folder per student.
#pragma once

#include "tests/support/utc_zone.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace report_test {

// Key code of question q (1 to 40): 1 2 3 4 1 2 ...
int key_of(int q);

// The key file: a title line, 40 key digits and 40 topic digits.
std::string key_file();

// A score file with CR LF line ends for the name, status, seconds left and
// forty answer codes given as digits.
std::string score_file(const std::string& name,
                       int status,
                       int seconds_left,
                       const std::string& answers);

// Answer strings.
std::string all_right();
// Right on questions first to last, `other` elsewhere ('9' skipped, '0'
// none, 'w' a wrong choice).
std::string right_from_to(int first, int last, char other);
// The code of a wrong choice for question q.
char wrong_of(int q);

// The students of the class worked out by hand in the tests:
//   ann  39: all right but question 40 (F instead of J)
//   bob  20: right on 1 to 20, a wrong choice on 21 to 40
//   cy   10: right on 1 to 10, 11 to 40 skipped
//   dee   1: question 1 wrong (B), question 40 right, the rest none
//   eve   0: a cleared file, no answer at all
void make_class(const testing_support::TempDir& dir, const std::string& folder);

// Runs the tool in-process; `out` and `err` receive its two streams.
int run_tool(const std::vector<std::string>& args,
             std::string& out,
             std::string& err);

// Sets the file's modification time.
void set_time(const std::string& path, int64_t seconds);

// Splits RFC 4180 text into records of fields.
std::vector<std::vector<std::string>> parse_csv(const std::string& text);

using testing_support::UtcZone;

}  // namespace report_test
