/*
 * Checks how text is written, echoed, read and cleared inside a window, mostly in the small one
 * that SetUp shows before each test. Text goes in at the window's own cur_row and cur_col, counted
 * from the inside of the frame, and is clipped there. Mark characters change the colour through
 * the shared mark_state, which outlasts a call and applies to other windows as well. Keys are
 * queued before a read, and calls that end the program are judged by exit code.
 */
#include <string>

#include "window_test_fixture.h"

namespace {

// Window 1: inner area rows 2..5, columns 2..11 (10 columns).
class TextTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MAKE_WINDOW(1, "", 1, 1, 6, 12, 1);
    DISPLAY_WINDOW(1, FRAME_SINGLE);
  }
};

TEST_F(TextTest, ReverseMarkTakesNoCellsAndColoursOnlyTheMarkedWord) {
  WINDOW_XY(1, 0, 0);
  MAKE_WINDOW(2, "", 10, 0, 12, 40, 0);
  DISPLAY_WINDOW(2, FRAME_SINGLE);
  WINDOW_PUTS(2, "one {to} three four", 7);  // 19 characters, 17 cells
  EXPECT_EQ(screen.text_at(11, 1, 18), "one to three four ");
  EXPECT_EQ(screen.attr_at(11, 5), 112);
  // Inside column 0 is screen column 1, so "one " fills 1 to 4 and the marked word 5 and 6; the
  // braces take no cell.
  EXPECT_EQ(screen.attr_at(11, 6), 112);
  EXPECT_EQ(screen.attr_at(11, 4), 7);
  EXPECT_EQ(screen.attr_at(11, 7), 7);
  EXPECT_EQ(windows[2].cur_col, 17);
  EXPECT_EQ(screen.cursor_col, 18);
}

TEST_F(TextTest, OpenHighlightCarriesIntoOtherWindowsUntilClosed) {
  WINDOW_PUTS(1, "@a@b", 7);
  EXPECT_EQ(mark_state, 2);
  MAKE_WINDOW(2, "", 10, 0, 12, 40, 0);
  DISPLAY_WINDOW(2, FRAME_SINGLE);
  // The highlight left open in window 1 draws x in 14 although 3 was asked for; the closing brace
  // then gives y its 3.
  WINDOW_PUTS(2, "x}y", 3);
  EXPECT_EQ(screen.attr_at(11, 1), 14);
  EXPECT_EQ(screen.attr_at(11, 2), 3);
}

TEST_F(TextTest, PlainTextShowsMarkCharactersAndChangesNoState) {
  // Eleven characters for ten columns: the closing brace is clipped, while '@' and '{' appear as
  // text.
  WINDOW_PUTS_PLAIN(1, "Kim@Home{x}", 3);
  EXPECT_EQ(screen.text_at(2, 2, 10), "Kim@Home{x");
  EXPECT_EQ(mark_state, 0);
  EXPECT_EQ(screen.attr_at(2, 5), 3);
}

TEST_F(TextTest, ClipsAtFrameAndDropsTheNewlineThatFollows) {
  // Ten letters fit. Once k meets the frame everything after it is dropped, the newline too, so
  // "mn" does not reach the next row.
  WINDOW_PUTS(1, "abcdefghijkl\nmn", 7);
  EXPECT_EQ(screen.text_at(2, 2, 10), "abcdefghij");
  EXPECT_EQ(screen.char_at(2, 12), 179) << "the frame is untouched";
  EXPECT_EQ(windows[1].cur_col, 10);
  EXPECT_EQ(windows[1].cur_row, 0);
  EXPECT_EQ(screen.text_at(3, 2, 2), "  ");
}

TEST_F(TextTest, NewlineOnLastRowMovesOntoFrameAndLaterTextIsDropped) {
  // Row 3 is the last inside row; the newline moves to row 4, which is the bottom frame on screen
  // row 6, and "lost" must not overwrite it.
  WINDOW_XY(1, 3, 0);
  WINDOW_PUTS(1, "last\nlost", 7);
  EXPECT_EQ(windows[1].cur_row, 4);
  EXPECT_EQ(screen.char_at(6, 2), 196);
}

TEST_F(TextTest, CursorMayStandBeyondFrameButNotNegative) {
  EXPECT_EQ(WINDOW_XY(1, 0, 200), 1);
  EXPECT_EQ(exit_code_of([] { WINDOW_XY(1, -1, 0); }), EXIT_FATAL);
  EXPECT_NE(screen.out.find("ERROR : range error WINDOW_XY\n"),
            std::string::npos);
}

TEST_F(TextTest, WritingOrReadingInAHiddenWindowIsFatal) {
  // Release 0 hides the window but keeps its buffer, so the calls below fail for being hidden, not
  // for a window never made.
  CLOSE_WINDOW(1, 0);
  struct {
    std::function<void()> call;
    const char* context;
  } cases[] = {{[] { WINDOW_PUTS(1, "x", 7); }, "WINDOW_PUTS"},
               {[] { WINDOW_PUTCHAR(1, 'x', 7); }, "WINDOW_PUTCHAR"},
               {[] { WINDOW_GETCHE(1); }, "WINDOW_GETCHE"},
               {[] { WINDOW_GETCHX(1); }, "WINDOW_GETCHX"}};
  for (const auto& c : cases) {
    screen.out.clear();
    EXPECT_EQ(exit_code_of(c.call), EXIT_FATAL);
    EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
              std::string("ERROR : window not active ") + c.context + "\n");
  }
}

TEST_F(TextTest, GetchxEchoesCharactersHandlesBackspaceAndNotExtendedKeys) {
  screen.key('a')
      .scan(keys::kF1)
      .key('b')
      .key(keys::kBackspace)
      .key(keys::kBackspace)
      .key(keys::kBackspace)
      .key('{');
  EXPECT_EQ(WINDOW_GETCHX(1), 'a');
  EXPECT_EQ(screen.char_at(2, 2), 'a');
  // An extended key comes back with its scan code in the high byte and 0 in the low one.
  EXPECT_EQ(WINDOW_GETCHX(1), keys::kF1 << 8);
  EXPECT_EQ(windows[1].cur_col, 1) << "F1 echoes nothing";
  WINDOW_GETCHX(1);
  EXPECT_EQ(screen.text_at(2, 2, 2), "ab");
  WINDOW_GETCHX(1);
  WINDOW_GETCHX(1);
  EXPECT_EQ(screen.text_at(2, 2, 2), "  ");
  EXPECT_EQ(windows[1].cur_col, 0);
  WINDOW_GETCHX(1);  // backspace at column 0 stays there
  EXPECT_EQ(windows[1].cur_col, 0);
  EXPECT_EQ(WINDOW_GETCHX(1), '{');
  EXPECT_EQ(screen.char_at(2, 2), '{') << "echo shows marks as themselves";
  EXPECT_EQ(mark_state, 0);
}

TEST_F(TextTest, GetchxStopsEchoAtTheFrame) {
  screen.keys("0123456789XY");
  for (int i = 0; i < 12; ++i) {
    WINDOW_GETCHX(1);
  }
  // Reads one cell beyond the ten columns: the eleventh must still be the frame, B3 hex or 179,
  // although X and Y were read.
  EXPECT_EQ(screen.text_at(2, 2, 11), "0123456789\xB3");
  EXPECT_EQ(windows[1].cur_col, 10);
}

TEST_F(TextTest, GetsStoresUntilEnterIgnoringExtendedKeysAndFullBuffer) {
  // Backspace removes c and F3 adds nothing. Five bytes hold four characters and the terminator,
  // so x and y fit after "ab" and z is dropped.
  screen.keys("abc").scan(keys::kF3).key(keys::kBackspace).keys("xyz");
  screen.key(keys::kEnter);
  char buffer[5];
  EXPECT_EQ(WINDOW_GETS(1, buffer, sizeof buffer), keys::kEnter);
  EXPECT_STREQ(buffer, "abxy");
}

TEST_F(TextTest, GetsEndsTheProgramOnEsc) {
  screen.keys("ab").key(keys::kEsc);
  char buffer[8];
  EXPECT_EQ(exit_code_of([&] { WINDOW_GETS(1, buffer, sizeof buffer); }),
            EXIT_ENTRY_ESC);
}

TEST_F(TextTest, ClearLineBlanksToFrameAndKeepsCursor) {
  WINDOW_PUTS(1, "abcdefghij", 7);
  WINDOW_XY(1, 0, 3);
  CLEAR_LINE(1);
  EXPECT_EQ(screen.text_at(2, 2, 10), "abc       ");
  EXPECT_EQ(windows[1].cur_col, 3);
  WINDOW_XY(1, 1, 2);
  // Fills inside columns 2 to 9, screen columns 4 to 11, and unlike CLEAR_LINE leaves the cursor
  // at the right edge.
  FILL_LINE(1, 112);
  EXPECT_EQ(screen.attr_at(3, 4), 112);
  EXPECT_EQ(screen.attr_at(3, 11), 112);
  EXPECT_EQ(windows[1].cur_col, 10);
}

TEST(CharPos, FindsFirstOccurrenceOneBased) {
  EXPECT_EQ(CHAR_POS("abdf", 'd'), 3);
  EXPECT_EQ(CHAR_POS("abdf", 'c'), 0);
  // The terminator does not count as a match, unlike with strchr.
  EXPECT_EQ(CHAR_POS("abdf", 0), 0);
}

}  // namespace
