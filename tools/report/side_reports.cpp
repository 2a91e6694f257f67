#include "tools/report/side_reports.h"

#include <algorithm>

namespace report {

std::string skill_path(const ClassKey& key) {
  if (key.source.empty()) {
    return std::string();
  }
  size_t slash = key.source.rfind('/');
  std::string folder =
      slash == std::string::npos ? "." : key.source.substr(0, slash);
  return join(folder, kSkillFileName);
}

QuestionTimes attempt_times(const Attempt& attempt) {
  std::string path = time_path_for(join(attempt.folder, attempt.file));
  return read_time_file(path.c_str());
}

double median_seconds(const std::vector<QuestionTimes>& times, int q) {
  std::vector<int> values;
  for (const QuestionTimes& t : times) {
    values.push_back(t.seconds[q - 1]);
  }
  if (values.empty()) {
    return -1;
  }
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  if (n % 2 == 1) {
    return values[n / 2];
  }
  return (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

bool write_side_report(const SideRequest& request,
                       const ClassRead& read,
                       std::ostream& out,
                       std::string& error) {
  const std::string& f = request.format;
  if (f != "table" && f != "csv" && f != "json") {
    error = "--skills and --pacing are written as table, csv or json";
    return false;
  }
  if (request.report == SideReport::kPacing) {
    if (request.items) {
      write_pacing_items(read, f, out);
    } else {
      write_pacing(read, f, out);
    }
    return true;
  }
  std::string path = skill_path(read.key);
  if (path.empty()) {
    error =
        "no skill file: no key file (zr_zeb.dat) was found beside which "
        "it would be; name one with --key";
    return false;
  }
  SkillTable skills;
  SkillRead skill_read = read_skill_file(path.c_str(), skills);
  if (!skill_read.ok) {
    error = "skill file " + path + " " + skill_read.reason;
    return false;
  }
  if (request.items) {
    write_skill_items(skills, path, f, out);
  } else {
    write_skills(read, skills, path, f, out);
  }
  return true;
}

}  // namespace report
