// zeb_report on bad input: every folder or file it cannot read is named on
// standard error with the reason and the rest is still reported (exit 1);
// a bad command line is a usage error (exit 2); help and version exit 0.
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"

namespace {

using nlohmann::json;
using report_test::run_tool;
using testing_support::TempDir;

// One good student folder, "good", beside the folder under test.
void good_folder(const TempDir& dir) {
  // The folder is made relative to the working directory and then filled through dir, so both must
  // lead to the same place; the tool is given the same relative name.
  std::filesystem::create_directory("good");
  dir.write("good/zr_zeb.dat", report_test::key_file());
  dir.write("good/sr_zeb.dat",
            report_test::score_file("Good", 4, 0, report_test::all_right()));
}

// Makes the folder "bad" with a matching key file, so that the score file is the only thing in
// doubt. A score of "-" writes no score file at all, while an empty string writes one of zero
// bytes; the two must give different messages. Cases that need a folder without a key file cannot
// use this helper.
void student(const TempDir& dir, const std::string& score) {
  std::filesystem::create_directory("bad");
  dir.write("bad/zr_zeb.dat", report_test::key_file());
  if (score != "-") {
    dir.write("bad/sr_zeb.dat", score);
  }
}

// One row of the table: make sets up the disk after the good folder exists, args go to the tool
// after the format option, and the other fields are what must come back. Captureless lambdas
// convert to the plain function pointer, so make gets everything it needs through dir.
struct BadInput {
  const char* what;
  void (*make)(const TempDir& dir);
  std::vector<std::string> args;  // "good" comes first unless --key is given
  std::string message;            // the whole of standard error
  int exit_code;
  int attempts;  // reported on standard output
};

void PrintTo(const BadInput& c, std::ostream* out) {
  *out << c.what;
}

const BadInput kCases[] = {
    {"a folder without a score file",
     [](const TempDir& dir) { student(dir, "-"); },
     {"good", "bad"},
     "zeb_report: bad: no score file (sr_zeb.dat)\n",
     1,
     1},
    {"an empty score file, which the programs cannot read",
     [](const TempDir& dir) { student(dir, ""); },
     {"good", "bad"},
     "zeb_report: bad: sr_zeb.dat: I/O error (empty file)\n",
     1,
     1},
    {"a score file that is a folder",
     [](const TempDir& dir) {
       // Leaving the score file out keeps its name free for the folder made next; the pipe and
       // link cases do the same.
       student(dir, "-");
       std::filesystem::create_directory("bad/sr_zeb.dat");
     },
     {"good", "bad"},
     "zeb_report: bad: sr_zeb.dat: I/O error (not a regular file)\n",
     1,
     1},
    {"a score file that is a pipe",
     [](const TempDir& dir) {
       // An ordinary open of a pipe for reading waits until someone opens it for writing, and
       // nobody does here. A tool that opened it that way would hang the test, so the expected
       // message depends on the file's type being looked at first.
       student(dir, "-");
       ::mkfifo("bad/sr_zeb.dat", 0600);
     },
     {"good", "bad"},
     "zeb_report: bad: sr_zeb.dat: I/O error (not a regular file)\n",
     1,
     1},
    {"a score file that links to nothing",
     [](const TempDir& dir) {
       // The link itself exists, so this is not the case of a missing score file: the name is
       // found, but following it leads nowhere, and the message carries the system's reason for
       // the failed open.
       student(dir, "-");
       std::filesystem::create_symlink("nowhere", "bad/sr_zeb.dat");
     },
     {"good", "bad"},
     "zeb_report: bad: sr_zeb.dat: can't open file (No such file or "
     "directory)\n",
     1,
     1},
    {"a key file that disagrees",
     [](const TempDir& dir) {
       student(dir,
               report_test::score_file("Bad", 4, 0, report_test::all_right()));
       std::string key = report_test::key_file();
       // Swapping 1 for 2, and anything else for 1, makes the character differ whatever the
       // fixture's key holds. The file keeps its length and stays readable, so it is refused for
       // disagreeing and not for being damaged.
       key[11] = key[11] == '1' ? '2' : '1';  // question 1's key
       // Replaces the matching key that student wrote. The good folder is named first on the
       // command line, and its key is the one the message gives for comparison.
       dir.write("bad/zr_zeb.dat", key);
     },
     {"good", "bad"},
     "zeb_report: bad: zr_zeb.dat: key file disagrees with "
     "good/zr_zeb.dat\n",
     1,
     1},
    {"an empty key file",
     [](const TempDir& dir) {
       // The score file is sound here, yet the attempt is not reported: an empty key file in the
       // folder costs it its place even though the good folder has a usable key.
       student(dir,
               report_test::score_file("Bad", 4, 0, report_test::all_right()));
       dir.write("bad/zr_zeb.dat", "");
     },
     {"good", "bad"},
     "zeb_report: bad: zr_zeb.dat: I/O error (empty file)\n",
     1,
     1},
    {"a broken file in the history",
     [](const TempDir& dir) {
       student(dir,
               report_test::score_file("Bad", 4, 0, report_test::all_right()));
       // Only the kept attempt is broken. The current attempt in the same folder still counts,
       // which with the good folder's makes the two attempts expected, but the exit code is 1 all
       // the same.
       std::filesystem::create_directory("bad/history");
       dir.write("bad/history/2026-01-01T00-00-00.dat", "");
     },
     {"--history", "good", "bad"},
     "zeb_report: bad/history/2026-01-01T00-00-00.dat: I/O error (empty "
     "file)\n",
     1,
     2},
    {"no such folder",
     [](const TempDir&) {},
     {"good", "missing"},
     "zeb_report: missing: no such folder\n",
     1,
     1},
    {"a file named as a folder",
     [](const TempDir& dir) { dir.write("plain", "x"); },
     {"good", "plain"},
     "zeb_report: plain: not a folder\n",
     1,
     1},
    {"no key file anywhere",
     [](const TempDir& dir) {
       // Built by hand because student would add a key file. The good folder is on the disk too,
       // but args leave it out, so its key is not there to borrow and no attempt can be scored.
       std::filesystem::create_directory("bad");
       dir.write("bad/sr_zeb.dat", report_test::score_file(
                                       "Bad", 4, 0, report_test::all_right()));
     },
     {"bad"},
     "zeb_report: bad: no key file (zr_zeb.dat) here or in any folder; "
     "name one with --key\n",
     1,
     0},
    {"a key given on the command line scores a folder without one",
     [](const TempDir& dir) {
       // The same folder as in the case above, now with a key from the command line: it is scored,
       // nothing goes to standard error and the exit code is 0.
       std::filesystem::create_directory("bad");
       dir.write("bad/sr_zeb.dat", report_test::score_file(
                                       "Bad", 4, 0, report_test::all_right()));
       dir.write("key.dat", report_test::key_file());
     },
     {"--key", "key.dat", "bad"},
     "",
     0,
     1},
};

class BadInputs : public ::testing::TestWithParam<BadInput> {
 protected:
  TempDir dir;
  std::string out, err;
};

TEST_P(BadInputs, AreNamedWithTheReasonAndTheRestIsReported) {
  const BadInput& c = GetParam();
  good_folder(dir);
  c.make(dir);
  // JSON is asked for in every case so that standard output can be parsed even when a folder
  // fails; a message that strayed into it would break the parse or the count.
  std::vector<std::string> args = {"--format", "json"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  EXPECT_EQ(run_tool(args, out, err), c.exit_code);
  EXPECT_EQ(err, c.message);
  json attempts = json::parse(out)["attempts"];
  // Stops the test on a wrong count, because the check below reads the first element, which an
  // empty list does not have.
  ASSERT_EQ(static_cast<int>(attempts.size()), c.attempts);
  // Checked only where the good folder is the first argument. The history case begins with an
  // option, and the case with --key reports the folder "bad" instead.
  if (c.attempts > 0 && c.args[0] == "good") {
    EXPECT_EQ(attempts[0]["folder"], "good");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputs, ::testing::ValuesIn(kCases));

// One command line with its full standard error and exit code. Standard output is given by its
// start only, so the help text can grow without changing the table.
struct Usage {
  const char* what;
  std::vector<std::string> args;
  std::string out_start;  // what standard output starts with
  std::string err;        // the whole of standard error
  int exit_code;
};

void PrintTo(const Usage& c, std::ostream* out) {
  *out << c.what;
}

// Messages ending in the hint about --help concern the command line itself; those starting with
// the tool's name concern a file it could not open or write. Both kinds exit with 2. The folder
// "good" exists and is sound in each case that names it, so the fault under test is the only one.
const Usage kUsage[] = {
    {"no folder",
     {},
     "",
     "FOLDER is required\nRun with --help for more "
     "information.\n",
     2},
    {"an unknown format",
     {"--format", "xml", "good"},
     "",
     "--format: xml not in {table,csv,json,html}\nRun with --help for more "
     "information.\n",
     2},
    {"an unknown option",
     {"--colour", "good"},
     "",
     "The following argument was not expected: --colour\nRun with --help for "
     "more information.\n",
     2},
    {"a key file that cannot be read",
     {"--key", "nothing.dat", "good"},
     "",
     "zeb_report: key file nothing.dat: can't open file (No such file or "
     "directory)\n",
     2},
    {"an output file that cannot be written",
     {"-o", "missing/report.html", "good"},
     "",
     "zeb_report: missing/report.html: cannot write (No such file or "
     "directory)\n",
     2},
    {"help", {"--help"}, "Reports the work of a class", "", 0},
    {"version", {"--version"}, "zeb_report 1.0\n", "", 0},
};

class UsageErrors : public ::testing::TestWithParam<Usage> {
 protected:
  TempDir dir;
  std::string out, err;
};

TEST_P(UsageErrors, EndWithTheirMessageAndCode) {
  const Usage& c = GetParam();
  good_folder(dir);
  EXPECT_EQ(run_tool(c.args, out, err), c.exit_code);
  EXPECT_EQ(out.substr(0, c.out_start.size()), c.out_start);
  // Every string starts with an empty one, so the check above proves nothing for the error cases;
  // they must print nothing at all on standard output.
  if (c.out_start.empty()) {
    EXPECT_EQ(out, "");
  }
  EXPECT_EQ(err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Table, UsageErrors, ::testing::ValuesIn(kUsage));

TEST(HelpText, NamesEveryOption) {
  TempDir dir;
  std::string out, err;
  ASSERT_EQ(run_tool({"--help"}, out, err), 0);
  for (const char* option :
       {"--history", "--items", "--format table|csv|json|html", "--key FILE",
        "-o,--output FILE", "--version", "FOLDER"}) {
    // A pointer into the help text would say little on failure, so the missing option is added to
    // the message.
    EXPECT_NE(out.find(option), std::string::npos) << option;
  }
}

TEST(ClassFolder, ItsFoldersAreTheStudentsInNameOrder) {
  TempDir dir;
  report_test::make_class(dir, "class");
  // The name sorts after the five students, and the folder stays empty: it must be reported on
  // standard error and give exit code 1 without costing any of the others their place.
  std::filesystem::create_directory("class/zz-empty");
  std::string out, err;
  EXPECT_EQ(run_tool({"--format", "json", "class"}, out, err), 1);
  EXPECT_EQ(err, "zeb_report: class/zz-empty: no score file (sr_zeb.dat)\n");
  json attempts = json::parse(out)["attempts"];
  ASSERT_EQ(attempts.size(), 5u);
  EXPECT_EQ(attempts[0]["folder"], "class/ann");
  EXPECT_EQ(attempts[4]["folder"], "class/eve");
}

// A student named twice, alone and through the class folder, counts once.
TEST(ClassFolder, AFolderNamedTwiceIsReadOnce) {
  TempDir dir;
  report_test::make_class(dir, "class");
  std::string out, err;
  // Ann is reached three ways: by name, through the class folder, and with a leading "./". The
  // last one shows that spelling does not matter, since a plain comparison of the strings would
  // count her again.
  EXPECT_EQ(run_tool({"--format", "json", "class/ann", "class", "./class/ann"},
                     out, err),
            0);
  EXPECT_EQ(err, "");
  json attempts = json::parse(out)["attempts"];
  ASSERT_EQ(attempts.size(), 5u);
  // She keeps the place of her first mention and the class goes on with bob, so dropping the
  // repeats does not disturb the order.
  EXPECT_EQ(attempts[0]["folder"], "class/ann");
  EXPECT_EQ(attempts[1]["folder"], "class/bob");
}

}  // namespace
