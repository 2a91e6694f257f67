/*
 * Checks the two displays of a passage, a six-row strip that scrolls by one line and a full view
 * that pages by nineteen, along with the key hint and the rules for loading another passage. A
 * test loads a file into the fixture's buffer, calls the display function and compares what the
 * screen then holds. The strip keeps its position in the global passage_strip, so a strip test
 * shows the top before it scrolls. Keys for the full view are queued beforehand, and ScriptEnded
 * is thrown once it asks for more than were queued.
 */
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/content_files/passage_test.h"

namespace {

using content_test::PassageTest;

std::string text(int line) {
  return "text " + std::to_string(line);
}

constexpr const char* kHeading85 = "85  PROSE FICTION: A Title";

class Strip : public PassageTest {
 protected:
  // The strip's six rows; "" for a blank row.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < 6; ++r) {
      out.push_back(strip_row(r));
    }
    return out;
  }
  std::vector<std::string> lines(int first, int last) const {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
      out.push_back(i == 1 ? heading : text(i));
    }
    while (out.size() < 6) {
      out.push_back("");
    }
    return out;
  }
  void show(const std::string& h, int n) {
    heading = h;
    load(h, n);
    SHOW_PASSAGE_TOP(buffer);
  }
  void scroll(int direction, int times) {
    for (int i = 0; i < times; ++i) {
      SCROLL_PASSAGE(buffer, direction);
    }
  }
  std::string heading;
};

TEST_F(Strip, ShowsLinesTwoToSevenInTheTextAttribute) {
  show(kHeading85, 85);
  EXPECT_EQ(rows(), lines(2, 7));
  EXPECT_EQ(screen.attr_at(3, 4), 3);
  EXPECT_EQ(passage_strip.count, 85);
  EXPECT_EQ(passage_strip.top, 2);
  EXPECT_EQ(passage_strip.bottom, 7);
}

TEST_F(Strip, UpBringsLinesInUntilTheLastLineIsTheLastRow) {
  show(kHeading85, 85);
  scroll(+1, 79);
  EXPECT_EQ(rows(), lines(81, 86));
  scroll(+1, 3);
  EXPECT_EQ(rows(), lines(81, 86));
  EXPECT_EQ(passage_strip.bottom, 86);
}

TEST_F(Strip, DownBringsTheHeadingInAndStopsThere) {
  show(kHeading85, 85);
  scroll(-1, 1);
  EXPECT_EQ(rows(), lines(1, 6));
  scroll(-1, 2);
  EXPECT_EQ(rows(), lines(1, 6));
  EXPECT_EQ(passage_strip.top, 1);
}

TEST_F(Strip, UpThenDownComesBack) {
  show(kHeading85, 85);
  scroll(+1, 10);
  scroll(-1, 10);
  EXPECT_EQ(rows(), lines(2, 7));
}

TEST_F(Strip, AShortPassageOfFourShowsLinesTwoToFour) {
  show("4  HUMANITIES", 4);
  // The file also has text 5 as its fifth line, but the strip stops at the count of 4, so
  // scrolling up adds nothing.
  EXPECT_EQ(rows(),
            (std::vector<std::string>{text(2), text(3), text(4), "", "", ""}));
  scroll(+1, 1);
  EXPECT_EQ(rows(),
            (std::vector<std::string>{text(2), text(3), text(4), "", "", ""}));
  scroll(-1, 2);
  EXPECT_EQ(rows(), (std::vector<std::string>{"4  HUMANITIES", text(2), text(3),
                                              text(4), "", ""}));
}

TEST_F(Strip, AMissingCountShowsNothingAndOnlyDownMoves) {
  show("HUMANITIES without a count", 10);
  EXPECT_EQ(rows(), std::vector<std::string>(6, ""));
  scroll(+1, 1);
  EXPECT_EQ(rows(), std::vector<std::string>(6, ""));
  scroll(-1, 1);
  EXPECT_EQ(rows()[0], "HUMANITIES without a count");
}

TEST_F(Strip, ColourMarksActInPassageText) {
  dir.write("p.p1", content_test::join({"7 x", "a {word} here", "b", "c", "d",
                                        "e", "f", "g"}));
  PAR_FILE(buffer, "p.p1");
  SHOW_PASSAGE_TOP(buffer);
  // The braces take no column: "a" is at column 4, "word" starts at column 6 in attribute 112, and
  // "here" starts at column 11, back in attribute 3.
  EXPECT_EQ(strip_row(0), "a word here");
  EXPECT_EQ(screen.attr_at(3, 4), 3);
  EXPECT_EQ(screen.attr_at(3, 6), 112);
  EXPECT_EQ(screen.attr_at(3, 11), 3);
}

// A key without a character has its code in the high byte and zero in the low byte.
const int kPgUp = keys::kPgUp << 8;
const int kPgDn = keys::kPgDn << 8;
const int kEnd = keys::kEnd << 8;

struct PageCase {
  const char* what;
  std::vector<int> keys;
  int first, last;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c) {
  return out << c.what;
}

class FullView : public PassageTest,
                 public ::testing::WithParamInterface<PageCase> {};

TEST_P(FullView, PagesByNineteenLines) {
  load(kHeading85, 85);
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  // The view keeps waiting for keys, so the end of the script throws out of it and leaves the last
  // page drawn on the screen for the checks below.
  EXPECT_THROW(SHOW_PASSAGE_FULL(buffer), platform::ScriptEnded);
  int first = GetParam().first, last = GetParam().last;
  for (int r = 0; r < 19; ++r) {
    int line = first + r;
    std::string expected = line > last ? ""
                           : line == 1 ? kHeading85
                                       : text(line);
    EXPECT_EQ(view_row(r), expected) << GetParam().what << " row " << r;
  }
  EXPECT_EQ(view_row(19), " <Pg Up> :  <Pg Dn> :  <End>") << GetParam().what;
  EXPECT_EQ(screen.attr_at(23, 6), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    FullView,
    ::testing::Values(
        PageCase{"first page", {}, 1, 19},
        PageCase{"PgUp once", {kPgUp}, 20, 38},
        PageCase{"PgUp twice", {kPgUp, kPgUp}, 39, 57},
        PageCase{"PgUp three times", {kPgUp, kPgUp, kPgUp}, 58, 76},
        PageCase{"last page ends at N+1", {kPgUp, kPgUp, kPgUp, kPgUp}, 77, 86},
        PageCase{"PgUp after the last page",
                 {kPgUp, kPgUp, kPgUp, kPgUp, kPgUp, kPgUp},
                 77,
                 86},
        PageCase{"PgDn from the last page is a full page",
                 {kPgUp, kPgUp, kPgUp, kPgUp, kPgDn},
                 58,
                 76},
        PageCase{"PgDn from the last page after extra PgUp",
                 {kPgUp, kPgUp, kPgUp, kPgUp, kPgUp, kPgDn, kPgDn},
                 39,
                 57},
        PageCase{"PgDn on the first page", {kPgDn, kPgDn}, 1, 19},
        PageCase{"PgUp then PgDn", {kPgUp, kPgDn}, 1, 19},
        PageCase{"keypad keys carry a character",
                 {(keys::kPgUp << 8) | '9', (keys::kPgUp << 8) | '9'},
                 39,
                 57},
        PageCase{"other keys wait",
                 {kPgUp, 27, 'x', keys::kHome << 8},
                 20,
                 38}));

using FullViewEnd = PassageTest;

TEST_F(FullViewEnd, EndRestoresTheScreenAndReturns) {
  load(kHeading85, 85);
  SHOW_PASSAGE_TOP(buffer);
  SCREEN_PUTS(20, 10, "under the view", 7);
  // The view has to use up both keys, and its page turn must leave the strip's own top at 2.
  screen.key(kPgUp).key(kEnd);
  SHOW_PASSAGE_FULL(buffer);
  EXPECT_EQ(screen.text_at(20, 10, 14), "under the view");
  EXPECT_EQ(strip_row(0), "text 2");
  EXPECT_EQ(passage_strip.top, 2);
  EXPECT_EQ(screen.script_left(), 0u);
}

TEST_F(FullViewEnd, StartsAtLineOneEachTime) {
  load(kHeading85, 85);
  screen.key(kPgUp).key(kPgUp).key(kEnd);
  SHOW_PASSAGE_FULL(buffer);
  EXPECT_THROW(SHOW_PASSAGE_FULL(buffer), platform::ScriptEnded);
  EXPECT_EQ(view_row(0), kHeading85);
}

TEST_F(FullViewEnd, AShorterPassageShowsNoLinesOfTheOneBefore) {
  load(kHeading85, 85);
  load("4  HUMANITIES", 4);
  EXPECT_THROW(SHOW_PASSAGE_FULL(buffer), platform::ScriptEnded);
  EXPECT_EQ(view_row(4), "text 5");
  for (int r = 5; r < 19; ++r) {
    EXPECT_EQ(view_row(r), "") << r;
  }
}

struct KeysCase {
  PassageKeysPlace place;
  std::string text;
};

void PrintTo(const KeysCase& c, std::ostream* out) {
  *out << "row " << c.place.row << ", column " << c.place.col;
}

class PassageKeys : public PassageTest,
                    public ::testing::WithParamInterface<KeysCase> {};

TEST_P(PassageKeys, WritesTheHintAtTheProgramsPlace) {
  const KeysCase& c = GetParam();
  SHOW_PASSAGE_KEYS(c.place);
  EXPECT_EQ(
      screen.text_at(c.place.row, c.place.col, static_cast<int>(c.text.size())),
      c.text);
  EXPECT_EQ(screen.attr_at(c.place.row, c.place.col), 7);
}

// The > after \x18 and \x19 also ends the hex escape, which would take in a hex digit standing
// there.
const std::string kHint = "PASSAGE| Line <\x18> <\x19>, Full <Home>";

INSTANTIATE_TEST_SUITE_P(
    Table,
    PassageKeys,
    ::testing::Values(KeysCase{{23, 34, "PASSAGE| Line"}, kHint},
                      KeysCase{{24, 32, "PASSAGE| Line"}, kHint},
                      KeysCase{{24, 41, ":  PASSAGE| Line"}, ":  " + kHint}));

TEST(PassageKeysText, IsThirtyFourCharacters) {
  EXPECT_EQ(kHint.size(), 34u);
}

class Follow : public PassageTest {
 protected:
  void SetUp() override {
    PassageTest::SetUp();
    dir.write("zebr01.p1", content_test::passage_text("10  PASSAGE ONE", 10));
    dir.write("zebr02.p1", content_test::passage_text("10  PASSAGE TWO", 10));
  }
};

TEST_F(Follow, LoadsAnotherPassageAndResetsTheStrip) {
  FOLLOW_PASSAGE(buffer, 1, PassageLoadRule::kWhenDifferent);
  SCROLL_PASSAGE(buffer, +1);
  // Top is 3 after the scroll, so the 2 expected below comes from the reset that goes with the
  // load.
  FOLLOW_PASSAGE(buffer, 2, PassageLoadRule::kWhenDifferent);
  EXPECT_EQ(passage_strip.loaded, 2);
  EXPECT_EQ(passage_strip.top, 2);
  EXPECT_STREQ(buffer.line(1), "10  PASSAGE TWO\n");
}

TEST_F(Follow, TheSamePassageIsNeitherReloadedNorReset) {
  FOLLOW_PASSAGE(buffer, 1, PassageLoadRule::kWhenDifferent);
  SCROLL_PASSAGE(buffer, +1);
  // The file changes on disk between the two calls, so finding the old heading in the buffer shows
  // that it was not read again.
  dir.write("zebr01.p1", content_test::passage_text("10  CHANGED", 10));
  FOLLOW_PASSAGE(buffer, 1, PassageLoadRule::kWhenDifferent);
  EXPECT_STREQ(buffer.line(1), "10  PASSAGE ONE\n");
  EXPECT_EQ(passage_strip.top, 3);
}

TEST_F(Follow, PassageZeroKeepsTheLoadedOneInTutorialAndExplanation) {
  FOLLOW_PASSAGE(buffer, 1, PassageLoadRule::kWhenPositiveDifferent);
  // Under this rule 0 is passed over, although it differs from the loaded 1.
  FOLLOW_PASSAGE(buffer, 0, PassageLoadRule::kWhenPositiveDifferent);
  EXPECT_EQ(passage_strip.loaded, 1);
  EXPECT_STREQ(buffer.line(1), "10  PASSAGE ONE\n");
}

TEST_F(Follow, PassageZeroInTheTestIsFatalSeven) {
  FOLLOW_PASSAGE(buffer, 1, PassageLoadRule::kWhenDifferent);
  // Here being different is enough, so 0 is loaded through its blank file name, and the open
  // fails.
  EXPECT_EQ(exit_code_of([&] {
              FOLLOW_PASSAGE(buffer, 0, PassageLoadRule::kWhenDifferent);
            }),
            EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file PAR_FILE");
}

TEST_F(Follow, APassageNumberPastFourIsFatalSeven) {
  // The rule sets no upper limit: 5 is positive and not loaded, so the load is tried with the
  // blank name.
  EXPECT_EQ(exit_code_of([&] {
              FOLLOW_PASSAGE(buffer, 5,
                             PassageLoadRule::kWhenPositiveDifferent);
            }),
            EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file PAR_FILE");
}

}  // namespace
