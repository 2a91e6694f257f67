// The skill and pacing reports: each attempt's score by reading skill, or
// its seconds per passage, and with --items each question's skill or its
// median seconds; in the same three formats as the class report.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "formats/skill_file.h"
#include "formats/time_file.h"
#include "tools/report/class_reader.h"

namespace report {

enum class SideReport { kSkills, kPacing };

struct SideRequest {
  SideReport report = SideReport::kSkills;
  bool items = false;
  std::string format;  // "table", "csv" or "json"
};

// The skill file beside the class's key file; empty when there is no key.
std::string skill_path(const ClassKey& key);

// The times of the attempt, from the time file beside its score file.
QuestionTimes attempt_times(const Attempt& attempt);

// The median of the seconds of question q (1 to 40) over the times given;
// -1 when there are none. Of an even count, the mean of the middle two.
double median_seconds(const std::vector<QuestionTimes>& times, int q);

// Writes the report of every test read, each with its own skill file
// beside its own key. With several tests the table gives each test a block
// headed by its number, CSV one header and a test column, and JSON
// {"tests": [each test's document]}; every JSON document says its test.
// False, with the message in `error`, when a skill file cannot be read or
// the format is not one of the three; then nothing is written.
bool write_side_report(const SideRequest& request,
                       const std::vector<ClassRead>& reads,
                       std::ostream& out,
                       std::string& error);

// The skill file of the read, read into `skills`; false with the reason.
bool read_skills(const ClassRead& read,
                 SkillTable& skills,
                 std::string& path,
                 std::string& error);

// One writer per report and format, each for one test; a CSV header only
// with `csv_header`.
void write_skills(const ClassRead& read,
                  const SkillTable& skills,
                  const std::string& source,
                  const std::string& format,
                  bool csv_header,
                  std::ostream& out);
void write_skill_items(const SkillTable& skills,
                       const std::string& source,
                       int test,
                       const std::string& format,
                       bool csv_header,
                       std::ostream& out);
void write_pacing(const ClassRead& read,
                  const std::string& format,
                  bool csv_header,
                  std::ostream& out);
void write_pacing_items(const ClassRead& read,
                        const std::string& format,
                        bool csv_header,
                        std::ostream& out);

}  // namespace report
