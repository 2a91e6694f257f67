// The scenario player on the probe: a session that matches passes, and each
// kind of mismatch fails naming its step and what is wrong, with the screen.
#include "tests/e2e/scenario.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/probe.h"

namespace e2e {
namespace {

// Attribute 0x1E: yellow (PC 14) on blue (PC 1).
constexpr int kYellowOnBlue = 0x1E;

// As step 1 it makes sure the probe has drawn its screen. Without it, a step that only hides a
// text could pass on a screen that is still blank.
const Step kReady = {.what = "the probe's screen", .shows = {{kProbeReady}}};

// The steps share one probe, so its key count carries on from step to step: "a" is key 1 and F1 is
// key 2, hence "KEYS=2 " in the third. The last step names no text to show and so waits for its
// hidden one to be gone. That text still stands on row 0, as the first step checked, so the step
// passes only if the search keeps to rows 1 to 24.
TEST(Scenario, PassesWhereTheScreenMatches) {
  Pty pty({probe_path()});
  EXPECT_TRUE(play(
      pty, {{.what = "text, place and colours",
             .shows = {{.text = kProbeReady, .row = 0, .col = 0},
                       {.text = "KEYS=0;", .row = 16},
                       {.text = "KEYS=0;", .row = 15, .last_row = 17},
                       {.text = "X",
                        .row = attribute_row(kYellowOnBlue),
                        .col = attribute_col(kYellowOnBlue),
                        .fg = ansi_colour(14),
                        .bg = ansi_colour(1)},
                       {.text = "╔",
                        .row = glyph_row(0xC9),
                        .col = glyph_col(0xC9)}}},
            {.what = "a typed key",
             .keys = {"a"},
             .shows = {{.text = key_echo(1, 'a'), .row = 16}},
             .hides = {{"KEYS=0;"}}},
            {.what = "a named key, and nothing more for a while",
             .keys = {Key::kF1},
             .shows = {{"KEYS=2 "}},
             .hides = {{"KEYS=3 "}},
             .watch_ms = 100},
            {.what = "gone from the given rows only",
             .hides = {{.text = kProbeReady, .row = 1, .last_row = 24}}}}));
}

// A terminal of no colours shows the PC's bright text bold and its
// coloured backgrounds in reverse.
TEST(Scenario, ChecksAttributes) {
  Pty pty({probe_path()}, {.term = "vt100"});
  // Attribute 14 is 0x0E, a bright foreground on black, so bold and not reverse. Attribute 112 is
  // 0x70, black on background 7, so reverse and not bold.
  const Scenario steps = {
      {.what = "bold and reverse",
       .shows = {{kProbeReady},
                 {.text = "X",
                  .row = attribute_row(14),
                  .col = attribute_col(14),
                  .bold = true,
                  .reverse = false},
                 {.text = "X",
                  .row = attribute_row(112),
                  .col = attribute_col(112),
                  .bold = false,
                  .reverse = true}}},
  };
  EXPECT_TRUE(play(pty, steps));
  // Played on the same probe, whose screen has not changed since. Bold is left unset and so not
  // compared, which leaves reverse as the one thing that can fail.
  const Scenario wrong = {
      {.what = "bold taken for reverse",
       .shows = {{kProbeReady},
                 {.text = "X",
                  .row = attribute_row(14),
                  .col = attribute_col(14),
                  .reverse = true}}},
  };
  testing::AssertionResult result = play(pty, wrong);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("is not reverse"),
            std::string::npos)
      << result.message();
}

// One way for a step to fail once the probe's screen is up, with the words the failure must
// contain.
struct Mismatch {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
  // digits and underscores.
  const char* name;
  Step step;
  std::vector<std::string> said;  // parts of the failure message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Mismatch. Without it a failing case would be printed as raw bytes.
void PrintTo(const Mismatch& mismatch, std::ostream* out) {
  *out << mismatch.name;
}

class ScenarioFails : public testing::TestWithParam<Mismatch> {};

// Each case gets a fresh probe, so key counts start at 0 and no case depends on another.
TEST_P(ScenarioFails, NamingTheStepWithTheScreen) {
  Pty pty({probe_path()});
  testing::AssertionResult result = play(pty, {kReady, GetParam().step});
  ASSERT_FALSE(result);
  const std::string message = result.message();
  std::vector<std::string> said = GetParam().said;
  said.push_back("step 2 of 2 (" + std::string(GetParam().step.what) + ")");
  // The start of the screen's top row behind its row number, which shows that the message includes
  // the screen.
  said.push_back(" 0|ZEB PROBE mode=3;");
  for (const std::string& part : said) {
    // EXPECT rather than ASSERT, so that one run reports every missing part.
    EXPECT_NE(message.find(part), std::string::npos) << part << message;
  }
}

// Cases that must wait in vain cut wait_ms to 200, since the default would cost 5 seconds each. In
// another_colour the cell is PC 14 on 1, which the terminal holds as 11 on 4; the step asks for PC
// 4 behind it, which is 1, hence "11 on 4, not 11 on 1". In comes_while_watched the awaited text
// is already up, so the echo may arrive only during the watch, and 2000 ms leaves time for it.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ScenarioFails,
    testing::Values(
        Mismatch{"text_never_shows",
                 {.what = "a text that never comes",
                  .keys = {"a", Key::kF1, "\001"},
                  .shows = {{"NO SUCH TEXT"}},
                  .wait_ms = 200},
                 {"keys \"a\" F1 \"^A\"",
                  "\"NO SUCH TEXT\" did not show within 200 ms"}},
        Mismatch{"another_row",
                 {.what = "on another row", .shows = {{"KEYS=0;", 15}}},
                 {"\"KEYS=0;\" first shows on row 16, not on row 15"}},
        Mismatch{"outside_the_rows",
                 {.what = "outside the rows",
                  .shows = {{.text = "KEYS=0;", .row = 2, .last_row = 9}}},
                 {"first shows on row 16, not on rows 2 to 9"}},
        Mismatch{"another_column",
                 {.what = "at another column",
                  .shows = {{.text = "ZEB", .row = 0, .col = 1}}},
                 {"\"ZEB\" is not at row 0 column 1"}},
        Mismatch{"another_colour",
                 {.what = "in another colour",
                  .shows = {{.text = "X",
                             .row = attribute_row(kYellowOnBlue),
                             .col = attribute_col(kYellowOnBlue),
                             .fg = ansi_colour(14),
                             .bg = ansi_colour(4)}}},
                 {"has colours 11 on 4, not 11 on 1"}},
        Mismatch{"second_text_missing",
                 {.what = "one text of two",
                  .shows = {{kProbeReady}, {"NOT BESIDE IT"}}},
                 {"\"NOT BESIDE IT\" does not show"}},
        Mismatch{"hidden_text_shows",
                 {.what = "a text that must not show",
                  .shows = {{"KEYS=0;"}},
                  .hides = {{"mode=3"}}},
                 {"\"mode=3\" shows on row 0"}},
        Mismatch{"hidden_text_stays",
                 {.what = "a text that does not go",
                  .hides = {{"KEYS=0;"}},
                  .wait_ms = 200},
                 {"still there after 200 ms: \"KEYS=0;\" shows on row 16"}},
        Mismatch{"comes_while_watched",
                 {.what = "a key's echo while watched",
                  .keys = {"a"},
                  .shows = {{kProbeReady}},
                  .hides = {{"KEYS=1 "}},
                  .watch_ms = 2000},
                 {"\"KEYS=1 \" shows on row 16"}},
        Mismatch{"expects_nothing",
                 {.what = "keys alone", .keys = {"a"}},
                 {"the step expects nothing of the screen"}}),
    [](const testing::TestParamInfo<Mismatch>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace e2e
