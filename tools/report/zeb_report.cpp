#include "tools/report/zeb_report.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>
#include <vector>

#include "tools/report/class_reader.h"
#include "tools/report/item_analysis.h"
#include "tools/report/report_output.h"
#include "tools/report/report_text.h"
#include "tools/report/side_reports.h"

namespace report {
namespace {

enum class Format { kTable, kCsv, kJson };

struct Options {
  ReadRequest request;
  bool items = false;
  Format format = Format::kTable;
  std::string format_name = "table";
  bool skills = false;
  bool pacing = false;
};

struct Writers {
  void (*attempts)(const ClassRead&, std::ostream&);
  void (*items)(const ItemAnalysis&, std::ostream&);
};

const std::map<std::string, Format> kFormats = {{"table", Format::kTable},
                                                {"csv", Format::kCsv},
                                                {"json", Format::kJson}};

const std::map<Format, Writers> kWriters = {
    {Format::kTable, {write_attempts_table, write_items_table}},
    {Format::kCsv, {write_attempts_csv, write_items_csv}},
    {Format::kJson, {write_attempts_json, write_items_json}},
};

const char* const kDescription =
    "Reports the work of a class from its student folders: each folder's "
    "score file (sr_zeb.dat), scored with the answer key and topics of the "
    "analysis data file (zr_zeb.dat) as Score & Analysis scores it. A FOLDER "
    "that holds neither file but holds folders is a class folder: each "
    "folder in it is read as a student folder.";

// Fills the options from the command line; false with the exit code when
// the tool is to end at once (help, version, a usage error).
bool parse(int argc,
           const char* const* argv,
           Options& options,
           std::ostream& out,
           std::ostream& err,
           int& code) {
  CLI::App app{kDescription, "zeb_report"};
  std::string format = "table";
  app.add_flag("--history", options.request.history,
               "also read each folder's kept attempts (history/*.dat)");
  app.add_flag("--items", options.items,
               "analyse every question (facility, choice shares, skipped, "
               "discrimination) instead of listing the attempts");
  auto* skills = app.add_flag(
      "--skills", options.skills,
      "each attempt's score by reading skill (zr_skill.dat beside the key "
      "file) and the skills to practise next; with --items each question's "
      "category and tag");
  app.add_flag("--pacing", options.pacing,
               "each attempt's seconds per passage (sr_time.dat beside each "
               "score file); with --items each question's median seconds "
               "over the attempts with times")
      ->excludes(skills);
  app.add_option("--format", format, "table (default), csv or json")
      ->check(CLI::IsMember({"table", "csv", "json"}))
      ->option_text("table|csv|json");
  app.add_option("--key", options.request.key_file,
                 "the analysis data file to score with; by default the "
                 "first student folder's zr_zeb.dat")
      ->option_text("FILE");
  app.add_option("FOLDER", options.request.folders,
                 "student folders, or class folders of student folders")
      ->required();
  app.set_version_flag("--version", kVersion);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int status = app.exit(error, out, err);
    code = status == 0 ? kAllRead : kUsageError;
    return false;
  }
  options.format = kFormats.at(format);
  options.format_name = format;
  return true;
}

}  // namespace

int run(int argc,
        const char* const* argv,
        std::ostream& out,
        std::ostream& err) {
  Options options;
  int code = kAllRead;
  if (!parse(argc, argv, options, out, err, code)) {
    return code;
  }
  std::string error;
  ClassRead read = read_class(options.request, error);
  if (!error.empty()) {
    err << "zeb_report: " << printable(error) << "\n";
    return kUsageError;
  }
  for (const Skipped& skipped : read.skipped) {
    err << "zeb_report: " << printable(skipped.path) << ": "
        << printable(skipped.reason) << "\n";
  }
  if (options.skills || options.pacing) {
    SideRequest side{options.pacing ? SideReport::kPacing : SideReport::kSkills,
                     options.items, options.format_name};
    if (!write_side_report(side, read, out, error)) {
      err << "zeb_report: " << printable(error) << "\n";
      return kUsageError;
    }
    out.flush();
    return read.skipped.empty() ? kAllRead : kSomeSkipped;
  }
  const Writers& writers = kWriters.at(options.format);
  if (options.items) {
    writers.items(analyse_items(read.attempts, read.key), out);
  } else {
    writers.attempts(read, out);
  }
  out.flush();
  return read.skipped.empty() ? kAllRead : kSomeSkipped;
}

}  // namespace report
