/*
 * Checks how a program stops on a fatal error and how the printer check reports its state. FATAL
 * is called through exit_code_of, which hands back the exit code, so one test can raise several
 * errors in turn. The hook, the record it fills and the wait counter live outside the test
 * objects, so tests set them anew before relying on them. The printer tests need window 9 open
 * first, because the messages are read from inside it.
 */
#include <string>

#include "tests/support/golden_screen.h"
#include "window_test_fixture.h"

namespace {

// Every cell a space in the normal attribute: a line end after the
// literal's start, then one for each of the 25 rows.
const std::string kBlankScreen(platform::kRows + 1, '\n');

TEST_F(WindowTest, FatalBlanksScreenListsTwentyThreeLinesAndExits99) {
  // Gives the first FATAL something to blank.
  SCREEN_PUTS(3, 3, "something", 30);
  struct {
    int code;
    const char* context;
    const char* line;
  } cases[] = {
      {ERR_NO_MEMORY, "MAKE_WINDOW",
       "ERROR : can't allocate enough memory to run program MAKE_WINDOW\n"},
      {ERR_VIDEO_MODE, "MAIN",
       "ERROR : video must be in 80 column text mode MAIN\n"},
      {ERR_OPEN, "HELP_FILE", "ERROR : can't open file HELP_FILE\n"},
      {ERR_IO, "WRITE_SCORES", "ERROR : I/O error WRITE_SCORES\n"},
  };
  for (const auto& c : cases) {
    // Output gathers over calls, so each case starts from an empty listing.
    screen.out.clear();
    EXPECT_EQ(exit_code_of([&] { FATAL(c.code, c.context); }), 99);
    std::string expected;
    for (int i = 0; i < 23; ++i) {
      expected += c.line;
    }
    EXPECT_EQ(screen.out, expected);
    EXPECT_TRUE(screen.left_screen);
    EXPECT_TRUE(testing_support::screen_is(screen, kBlankScreen, kBlankScreen));
  }
}

// What the hook saw of the screen and the listing when it ran.
struct HookSeen {
  int runs = 0;
  std::string out;
  int shown_char = 0;
};
// The hooks are lambdas without captures, so what they record has to be global.
HookSeen seen;
platform::MemoryBackend* hook_screen = nullptr;

TEST_F(WindowTest, FatalHookRunsOnceBeforeTheListing) {
  seen = HookSeen{};
  hook_screen = &screen;
  SCREEN_PUTS(3, 3, "kept", 7);
  set_fatal_hook([] {
    ++seen.runs;
    // Copied while the hook runs: the empty output shows that the listing has not begun, and the
    // 'k' that the screen is not yet blanked.
    seen.out = hook_screen->out;
    seen.shown_char = hook_screen->char_at(3, 3);
  });
  EXPECT_EQ(exit_code_of([] { FATAL(ERR_IO, "PAR_FILE"); }), 99);
  EXPECT_EQ(seen.runs, 1);
  EXPECT_EQ(seen.out, "");
  EXPECT_EQ(seen.shown_char, 'k');
  // Taken off by the first FATAL: a second one lists without it.
  EXPECT_EQ(exit_code_of([] { FATAL(ERR_IO, "PAR_FILE"); }), 99);
  EXPECT_EQ(seen.runs, 1);
}

// The hook is taken off before it is run, so the FATAL inside it cannot call it again without end.
// The inner error is the one listed first.
TEST_F(WindowTest, AFatalInsideTheHookListsItsOwnErrorAndEnds) {
  seen = HookSeen{};
  set_fatal_hook([] {
    ++seen.runs;
    FATAL(ERR_OPEN, "WRITE_SCORES");
  });
  EXPECT_EQ(exit_code_of([] { FATAL(ERR_IO, "PAR_FILE"); }), 99);
  EXPECT_EQ(seen.runs, 1);
  EXPECT_EQ(screen.out.substr(0, 36), "ERROR : can't open file WRITE_SCORES");
}

TEST_F(WindowTest, AProgramRunStartsWithoutTheHookOfAnEarlierOne) {
  seen = HookSeen{};
  set_fatal_hook([] { ++seen.runs; });
  // Drops the hook along with the windows.
  reset_windows();
  EXPECT_EQ(exit_code_of([] { FATAL(ERR_IO, "READ_FILE"); }), 99);
  EXPECT_EQ(seen.runs, 0);
}

class PrinterTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MAKE_WINDOW(9, "", 19, 25, 23, 55, 1);
    DISPLAY_WINDOW(9, FRAME_SINGLE);
    waits = 0;
    set_printer_wait([] { ++waits; });
  }
  void TearDown() override {
    // Taken off so that no later test calls this counter.
    set_printer_wait(nullptr);
    WindowTest::TearDown();
  }
  static int waits;
};
int PrinterTest::waits = 0;

// Ready needs both bits, 128 + 16 = 144. Without 128 the printer is busy, whatever the other bit
// says, so 0 gives busy too; 128 alone means not selected.
TEST_F(PrinterTest, StatusBitsGiveReadyBusyOrNotSelected) {
  struct {
    int status;
    int result;
    const char* message;
  } cases[] = {{144, 0, ""},
               {16, -1, "     PRINTER BUSY"},
               {128, -1, " PRINTER NOT SELECTED"},
               {0, -1, "     PRINTER BUSY"}};
  for (const auto& c : cases) {
    // Wipes the message of the case before, which would otherwise still be there to be read.
    CLEAR_WINDOW(9);
    waits = 0;
    screen.printer_byte = c.status;
    EXPECT_EQ(PRINTER_READY(), c.result) << c.status;
    EXPECT_EQ(printer_status, c.status);
    std::string message = c.message;
    if (message.empty()) {
      EXPECT_EQ(waits, 0);
      EXPECT_EQ(screen.text_at(21, 28, 21), std::string(21, ' '));
    } else {
      EXPECT_EQ(waits, 1);
      EXPECT_EQ(screen.text_at(21, 28, message.size()), message);
      EXPECT_EQ(screen.attr_at(21, 29), 4);
      EXPECT_EQ(screen.text_at(22, 28, 23), "<Space Bar to Continue>");
    }
  }
}

}  // namespace
