/*
 * Runs the skill or pacing report over the tests read: it checks the format, loads the skill files
 * if skills are asked for, then has write_part produce each test's part and joins the parts as the
 * format needs. The skill tables and their paths run parallel to the reads under one index; for
 * pacing they keep their default values and write_part ignores them.
 */
#include "tools/report/side_reports.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace report {

std::string skill_path(const ClassKey& key) {
  if (key.source.empty()) {
    return std::string();
  }
  // "tests/a/key.dat" gives the folder "tests/a"; a bare file name has no slash and stands for the
  // current folder.
  size_t slash = key.source.rfind('/');
  std::string folder =
      slash == std::string::npos ? "." : key.source.substr(0, slash);
  return join(folder, kSkillFileName);
}

QuestionTimes attempt_times(const Attempt& attempt) {
  std::string path = time_path_for(join(attempt.folder, attempt.file));
  return read_time_file(path.c_str());
}

// q counts from 1, the seconds from 0. Every entry given is counted, zeros included, so a caller
// that wants some left out must drop them first.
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
  // For 30, 40, 55 and 90 the middle two are values[1] and values[2], giving 47.5; dividing by 2.0
  // keeps the half.
  return (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

bool read_skills(const ClassRead& read,
                 SkillTable& skills,
                 std::string& path,
                 std::string& error) {
  // Set before anything can fail, so the caller has the path even when false is returned.
  path = skill_path(read.key);
  if (path.empty()) {
    error =
        "no skill file: no key file (zr_zeb.dat) was found beside which "
        "it would be; name one with --key";
    return false;
  }
  SkillRead skill_read = read_skill_file(path.c_str(), skills);
  if (!skill_read.ok) {
    error = "skill file " + path + " " + skill_read.reason;
    return false;
  }
  return true;
}

namespace {

void write_part(const SideRequest& request,
                const ClassRead& read,
                const SkillTable& skills,
                const std::string& source,
                bool csv_header,
                std::ostream& out) {
  const std::string& f = request.format;
  if (request.report == SideReport::kPacing) {
    if (request.items) {
      write_pacing_items(read, f, csv_header, out);
    } else {
      write_pacing(read, f, csv_header, out);
    }
  } else if (request.items) {
    write_skill_items(skills, source, read.test, f, csv_header, out);
  } else {
    write_skills(read, skills, source, f, csv_header, out);
  }
}

}  // namespace

bool write_side_report(const SideRequest& request,
                       const std::vector<ClassRead>& reads,
                       std::ostream& out,
                       std::string& error) {
  const std::string& f = request.format;
  // The skill writers take any unknown format for the table, so a wrong one has to be stopped
  // here.
  if (f != "table" && f != "csv" && f != "json") {
    error = "--skills and --pacing are written as table, csv or json";
    return false;
  }
  // Every skill file is read first, so that a fault writes nothing.
  std::vector<SkillTable> skills(reads.size());
  std::vector<std::string> sources(reads.size());
  if (request.report == SideReport::kSkills) {
    for (size_t i = 0; i < reads.size(); ++i) {
      if (!read_skills(reads[i], skills[i], sources[i], error)) {
        return false;
      }
    }
  }
  // A single test is written straight out, without a "tests" wrapper or a heading.
  if (reads.size() == 1) {
    write_part(request, reads[0], skills[0], sources[0], true, out);
    return true;
  }
  nlohmann::json tests = nlohmann::json::array();
  for (size_t i = 0; i < reads.size(); ++i) {
    if (f == "json") {
      // The writers emit a finished document as text, so each is caught in a string and parsed
      // back to nest it in the array; written directly, the documents would follow one another and
      // not form one.
      std::ostringstream part;
      write_part(request, reads[i], skills[i], sources[i], true, part);
      tests.push_back(nlohmann::json::parse(part.str()));
    } else if (f == "csv") {
      write_part(request, reads[i], skills[i], sources[i], i == 0, out);
    } else {
      out << (i == 0 ? "" : "\n")
          << (request.report == SideReport::kPacing ? "PACING" : "SKILLS")
          << ", TEST #" << reads[i].test << "\n\n";
      write_part(request, reads[i], skills[i], sources[i], true, out);
    }
  }
  if (f == "json") {
    nlohmann::json document = {{"tests", tests}};
    out << document.dump(2) << "\n";
  }
  return true;
}

}  // namespace report
