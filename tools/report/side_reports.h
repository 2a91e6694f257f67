// The skill and pacing reports: each attempt's score by reading skill, or
// its seconds per passage, and with --items each question's skill or its
// median seconds; in the same three formats as the class report.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "content/skill_file.h"
#include "content/time_file.h"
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

// Writes the report. False, with the message in `error`, when the skill
// file cannot be read or the format is not one of the three.
bool write_side_report(const SideRequest& request,
                       const ClassRead& read,
                       std::ostream& out,
                       std::string& error);

// One writer per report and format.
void write_skills(const ClassRead& read,
                  const SkillTable& skills,
                  const std::string& source,
                  const std::string& format,
                  std::ostream& out);
void write_skill_items(const SkillTable& skills,
                       const std::string& source,
                       const std::string& format,
                       std::ostream& out);
void write_pacing(const ClassRead& read,
                  const std::string& format,
                  std::ostream& out);
void write_pacing_items(const ClassRead& read,
                        const std::string& format,
                        std::ostream& out);

}  // namespace report
