/*
 * Parses the command line, reads the tests of the named folders and writes one report in the
 * chosen format. Skipped folders and errors go to the error stream, so the report itself stays
 * free of them. The work runs in a fixed order: parse, read, list what was skipped, open the
 * output, write, then check the stream. One branch is taken for the report: the HTML page, a
 * skills or pacing report, the item analysis, or the list of attempts.
 */
#include "tools/report/zeb_report.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/report/class_reader.h"
#include "tools/report/html_extras.h"
#include "tools/report/item_analysis.h"
#include "tools/report/report_html.h"
#include "tools/report/report_output.h"
#include "tools/report/report_text.h"
#include "tools/report/side_reports.h"
#include "tools/report/test_folders.h"

namespace report {
namespace {

enum class Format { kTable, kCsv, kJson, kHtml };

// What parse fills in and run reads. The format is held twice: as the enum that picks a branch or
// writer, and as the word the skills and pacing reports are given.
struct Options {
  ReadRequest request;
  int test = 0;  // 0: every test
  bool items = false;
  Format format = Format::kTable;
  std::string output;  // empty: standard output
  std::string format_name = "table";
  bool skills = false;
  bool pacing = false;
};

// The two plain reports of one format; --items decides which of the pair is called.
struct Writers {
  void (*attempts)(const std::vector<ClassRead>&, std::ostream&);
  void (*items)(const std::vector<ItemAnalysis>&, std::ostream&);
};

// The words must stay the same as those in the --format check in parse, because the lookup there
// throws for a word that is not in the map.
const std::map<std::string, Format> kFormats = {{"table", Format::kTable},
                                                {"csv", Format::kCsv},
                                                {"json", Format::kJson},
                                                {"html", Format::kHtml}};

// HTML has no entry: run takes its own branch for it first, and at() would throw for a format
// without writers.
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
    "folder in it is read as a student folder. A student folder holds one "
    "folder per test (test1, test2, ...), or test 1 at its top; each test "
    "is scored with its own key and reported apart.";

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
  // The option is kept in hand so that --pacing can name it as excluded.
  auto* skills = app.add_flag(
      "--skills", options.skills,
      "each attempt's score by reading skill (zr_skill.dat beside the key "
      "file) and the skills to practise next; with --items each question's "
      "category and tag");
  // Giving --pacing together with --skills is a usage error, so run never has to choose between
  // the two.
  app.add_flag("--pacing", options.pacing,
               "each attempt's seconds per passage (sr_time.dat beside each "
               "score file); with --items each question's median seconds "
               "over the attempts with times")
      ->excludes(skills);
  // The range check applies to a number that is given, so 0 cannot be typed and stays the mark for
  // every test.
  app.add_option("--test", options.test,
                 "report on that test alone (1 to 99); by default on every "
                 "test found")
      ->check(CLI::Range(1, 99))
      ->option_text("N");
  app.add_option("--format", format,
                 "table (default), csv, json, or html: one page with the "
                 "class, topics, skills, questions, wrong choices, students "
                 "and pacing, each a chart with its table, per test (the "
                 "page holds skills and pacing where their files are, with "
                 "or without --skills and --pacing)")
      ->check(CLI::IsMember({"table", "csv", "json", "html"}))
      ->option_text("table|csv|json|html");
  app.add_option("-o,--output", options.output,
                 "write the report to FILE instead of standard output")
      ->option_text("FILE");
  app.add_option("--key", options.request.key_file,
                 "the analysis data file to score with; by default the "
                 "first student folder's zr_zeb.dat, for each test")
      ->option_text("FILE");
  app.add_option("FOLDER", options.request.folders,
                 "student folders, or class folders of student folders")
      ->required();
  app.set_version_flag("--version", kVersion);
  try {
    // CLI11 throws for help and version too, not just for mistakes, so each of these ends in the
    // handler below.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help, version or error text and returns 0 for the first two. CLI11's other
    // codes are folded into kUsageError, so callers see just the codes of ReportExit.
    int status = app.exit(error, out, err);
    code = status == 0 ? kAllRead : kUsageError;
    return false;
  }
  // The lookup cannot miss: the check on --format has let through only words of the map, and the
  // default is one of them.
  options.format = kFormats.at(format);
  options.format_name = format;
  return true;
}

}  // namespace

// Returns kUsageError when the report could not be made or written, kSomeSkipped when something
// was left out or the chosen test was not found, and kAllRead otherwise.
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
  std::vector<ClassRead> reads =
      read_tests(options.request, options.test, error);
  // Checked before the output is opened, so a failed read leaves an existing output file as it
  // was.
  if (!error.empty()) {
    err << "zeb_report: " << printable(error) << "\n";
    return kUsageError;
  }
  // A skipped folder does not stop the report; it only changes the exit code at the end.
  bool all_read = true;
  for (const ClassRead& read : reads) {
    for (const Skipped& skipped : read.skipped) {
      err << "zeb_report: " << printable(skipped.path) << ": "
          << printable(skipped.reason) << "\n";
      all_read = false;
    }
  }
  // Reached only with --test. Without it, each name gives either a test to read or a skipped
  // entry, and read_tests returns at least one element for either, so the number printed here is
  // the one asked for.
  if (reads.empty()) {
    err << "zeb_report: no folder holds test " << options.test << "\n";
    return kSomeSkipped;
  }
  std::ofstream file;
  // The writers below see one stream, whether it is the file or the caller's.
  std::ostream* to = &out;
  if (!options.output.empty()) {
    // Opening empties a file that is already there. Binary mode writes line ends as the writers
    // give them.
    file.open(options.output, std::ios::binary | std::ios::trunc);
    if (!file) {
      err << "zeb_report: " << printable(options.output) << ": cannot write ("
          << std::strerror(errno) << ")\n";
      return kUsageError;
    }
    to = &file;
  }
  if (options.format == Format::kHtml) {
    // The page holds the item analysis whether --items is given or not.
    // Each test's skills and pacing from its own files, where they are.
    std::vector<HtmlTest> tests;
    for (const ClassRead& read : reads) {
      std::string note;
      // The page's entries hold the addresses of the reads, so the vector must not grow or move
      // until the page is written.
      tests.push_back({&read, html_extras(read, note)});
      if (!note.empty()) {
        // A note is a remark beside the report: it leaves the exit code alone.
        err << "zeb_report: " << printable(note) << "\n";
      }
    }
    write_html_page(tests, options.request.history, *to);
  } else if (options.skills || options.pacing) {
    SideRequest side{options.pacing ? SideReport::kPacing : SideReport::kSkills,
                     options.items, options.format_name};
    if (!write_side_report(side, reads, *to, error)) {
      err << "zeb_report: " << printable(error) << "\n";
      return kUsageError;
    }
  } else if (options.items) {
    // Each test apart: two tests never share an item analysis.
    std::vector<ItemAnalysis> tests;
    for (const ClassRead& read : reads) {
      tests.push_back(analyse_items(read.attempts, read.key));
      // The test number is set here from the read, since analyse_items is handed just the attempts
      // and the key.
      tests.back().test = read.test;
    }
    kWriters.at(options.format).items(tests, *to);
  } else {
    kWriters.at(options.format).attempts(reads, *to);
  }
  // Buffered text may fail only when it is pushed out, on a full disk for example, so the flush
  // must come before the stream is checked.
  to->flush();
  if (!*to) {
    err << "zeb_report: "
        << printable(options.output.empty() ? "standard output"
                                            : options.output)
        << ": write failed\n";
    return kUsageError;
  }
  return all_read ? kAllRead : kSomeSkipped;
}

}  // namespace report
