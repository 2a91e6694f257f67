// Every program, run on broken content and score files with random keys,
// ends through its exit or waits for more keys: no crash, no exception of
// its own, no listing but the system's, no half-written score file.
#include <gtest/gtest.h>

#include <iostream>
#include <ostream>

#include "clear/zr_set.h"
#include "explain/zeb_rx.h"
#include "intro/intro.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "score/zeb_rs.h"
#include "test_mode/zeb_r.h"
#include "tests/support/content_files.h"
#include "tests/unit/robustness/fuzz_case.h"
#include "tutorial/zeb_rt.h"
#include "windows/keys.h"

namespace robustness {

// googletest finds PrintTo through the namespace of its argument, so it must stay in `robustness`,
// beside ProgramUnderTest. Failure messages then show the program's name.
void PrintTo(const ProgramUnderTest& program, std::ostream* out) {
  *out << program.name;
}

}  // namespace robustness

namespace {

using robustness::ProgramUnderTest;

// Fixed seeds: the same cases on every run and every machine.
constexpr uint64_t kFirstSeed = 0x5EEDF00D;
// The lower bounds in the test are a tenth of this: with 400 cases, a count must be above 40.
// Changing the number also changes which seeds are run.
constexpr int kCasesPerProgram = 400;

// Turns a code such as keys::kF1 into the value used in the key lists. Letters, Space, Enter and
// Backspace are listed there as they are.
int scan(int code) {
  return platform::scan_key(code);
}

// One entry for each program under test. The designated initializers must follow the order in
// which the fields are declared. The flags also steer the test's final checks: `content` and
// `reads_scores` ask for a FATAL exit, `starts_programs` for children and start errors. `name`
// becomes part of the test's name.
const ProgramUnderTest kPrograms[] = {
    {.name = "zr_set",
     .run = clear::run,
     .content = {},
     .reads_scores = false,
     .writes_scores = true,
     .starts_programs = false,
     .useful_keys = {'y', 'n', 'Y', keys::kEnter, keys::kSpace,
                     keys::kBackspace, 'a', 'Z', '{', '@', scan(keys::kLeft),
                     scan(keys::kRight)}},
    {.name = "menu",
     .run = menu::run,
     .content = {"menu1.hlp"},
     .reads_scores = true,
     .writes_scores = false,
     .starts_programs = true,
     .useful_keys = {keys::kSpace, keys::kEnter, 'a', 'b', 'c', 'd', 'e', 'f',
                     'B', scan(keys::kUp), scan(keys::kDown), scan(keys::kF1)}},
    {.name = "intro",
     .run = intro::run,
     .content = {"intro.hlp"},
     .reads_scores = false,
     .writes_scores = false,
     .starts_programs = false,
     .useful_keys = {keys::kSpace, scan(keys::kPgUp), scan(keys::kPgDn)}},
    {.name = "zeb_r",
     .run = test_mode::run,
     .content = testing_support::question_program_files("zeb_r.hlp"),
     .reads_scores = true,
     .writes_scores = true,
     .starts_programs = false,
     .useful_keys = {keys::kSpace,
                     keys::kEnter,
                     'a',
                     'b',
                     'c',
                     'd',
                     's',
                     'f',
                     'g',
                     'h',
                     'j',
                     scan(keys::kF1),
                     scan(keys::kF3),
                     scan(keys::kF7),
                     scan(keys::kF8),
                     scan(keys::kHome),
                     scan(keys::kEnd),
                     scan(keys::kUp),
                     scan(keys::kDown),
                     scan(keys::kPgUp),
                     scan(keys::kPgDn),
                     scan(keys::kLeft),
                     scan(keys::kRight)}},
    {.name = "zeb_rx",
     .run = explain_mode::run,
     .content = testing_support::question_program_files("zeb_rx.hlp"),
     .reads_scores = true,
     .writes_scores = false,
     .starts_programs = false,
     .useful_keys = {keys::kSpace, keys::kSpace, scan(keys::kF1),
                     scan(keys::kF3), scan(keys::kF5), scan(keys::kF6),
                     scan(keys::kF7), scan(keys::kHome), scan(keys::kEnd),
                     scan(keys::kUp), scan(keys::kDown), scan(keys::kPgUp),
                     scan(keys::kPgDn)},
     // An explanation too tall for the rows above the choice window.
     .content_fatal_lines = {"ERROR : range error MAKE_WINDOW"}},
    {.name = "zeb_rt",
     .run = tutorial::run,
     // The hint files too; one that data/ does not hold starts empty.
     .content =
         [] {
           // The lambda is called on the spot, while the table is being initialized, because the
           // list is the common question files plus four more names, and a braced list could not
           // append to a function's result.
           std::vector<std::string> files =
               testing_support::question_program_files("zeb_rt.hlp");
           for (const char* hints :
                {"zebr01.hnt", "zebr02.hnt", "zebr03.hnt", "zebr04.hnt"}) {
             files.push_back(hints);
           }
           return files;
         }(),
     .reads_scores = true,
     .writes_scores = true,
     .starts_programs = false,
     .useful_keys = {keys::kSpace,
                     keys::kSpace,
                     keys::kEnter,
                     'a',
                     'b',
                     'c',
                     'd',
                     'f',
                     'g',
                     'h',
                     'j',
                     'B',
                     scan(keys::kF1),
                     scan(keys::kF2),
                     scan(keys::kF2),
                     scan(keys::kF5),
                     scan(keys::kF8),
                     scan(keys::kF9),
                     scan(keys::kHome),
                     scan(keys::kEnd),
                     scan(keys::kUp),
                     scan(keys::kDown),
                     scan(keys::kLeft),
                     scan(keys::kRight)},
     // An explanation of no lines, or one too tall for the screen.
     .content_fatal_lines = {"ERROR : range error WINDOW_XY",
                             "ERROR : range error MAKE_WINDOW"}},
    {.name = "zeb_rs",
     .run = score::run,
     .content = {"zeb_rs.hlp", "zr_zeb.dat"},
     .reads_scores = true,
     .writes_scores = false,
     .starts_programs = false,
     .useful_keys = {keys::kSpace, scan(keys::kF9)}},
};

// The fixture holds no state of its own; the parameter brings in all that differs between
// programs, so a new program needs only a new table entry.
class Robustness : public ::testing::TestWithParam<ProgramUnderTest> {};

// Runs all the cases of one program and adds them up in a single tally. The checks after the loop
// look at the totals, to show that the random cases really reached the ends they are meant to
// test.
TEST_P(Robustness, EndsOnlyThroughItsExitOrTheEndOfTheScript) {
  const ProgramUnderTest& program = GetParam();
  robustness::Tally tally;
  for (int i = 0; i < kCasesPerProgram; ++i) {
    // Case i has the seed kFirstSeed + i for each program, so a case depends on its own number and
    // not on the cases run before it. The tally is passed along from call to call and collects the
    // counts.
    robustness::run_case(program, kFirstSeed + static_cast<uint64_t>(i), tally);
  }
  // Printed when the test passes too, so that a shift in the mix of ends shows up before a bound
  // below is missed.
  std::cout << program.name << ": " << tally.cases << " cases, "
            << tally.script_ended << " still waiting, " << tally.normal_exits
            << " exits, " << tally.fatal_exits << " FATAL, "
            << tally.start_errors << " start errors, " << tally.children
            << " children\n";
  // Shows how often each FATAL line came up, which tells whether the cases hit many kinds of error
  // or the same one again and again.
  for (const auto& [line, count] : tally.fatal_lines) {
    std::cout << "  " << count << " x " << line << "\n";
  }
  // The cases must reach both kinds of end, or they test too little.
  EXPECT_GT(tally.script_ended + tally.normal_exits, kCasesPerProgram / 10);
  // A program that reads content or scores must meet at least one file bad enough for a FATAL
  // exit. In the table only zr_set reads neither, so it is exempt.
  if (!program.content.empty() || program.reads_scores) {
    EXPECT_GT(tally.fatal_exits, 0);
  }
  // Both sides of starting a program must occur: more than 40 children in 400 cases, and at least
  // one start that fails.
  if (program.starts_programs) {
    EXPECT_GT(tally.children, kCasesPerProgram / 10);
    EXPECT_GT(tally.start_errors, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs,
                         Robustness,
                         ::testing::ValuesIn(kPrograms),
                         [](const auto& info) {
                           // googletest accepts only letters, digits and underscores here and
                           // needs each name to be unique, so the `name` fields in the table must
                           // keep to that.
                           return std::string(info.param.name);
                         });

}  // namespace
