/*
 * Runs Clear Score File on the memory backend with scripted keys and checks what it draws, what it
 * writes and how it ends. Each test starts from a score file with answers, queues its keys, and
 * then either runs to the exit code or stops where the program waits for another key. The screen,
 * the cursor and the error listing stay readable after the run. The file may change only after a
 * complete name; the question, Esc and an empty name must all leave it as it was.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "clear/zr_set.h"
#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "tests/support/golden_screen.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace {

using testing_support::screen_is;
using testing_support::TempDir;

// Differs from a cleared file in name, times, status and answers, so an untouched file is easy to
// tell.
const std::string kOld = "Old Name\r\n1234\r\n1234\r\n1\r\n99\r\n" +
                         std::string(20, '1') + std::string(20, '0');

// 2100 seconds are the 35 minutes that the question screen promises.
std::string cleared_file(const std::string& name) {
  return name + "\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0');
}

class ZrSet : public ::testing::Test {
 protected:
  void SetUp() override { dir.write(kScoreFileName, kOld); }
  int run() { return platform::run_to_exit(clear::run); }
  // Runs until the script is used up and the program waits for a key.
  void run_until_waiting() {
    // The exception passes out of clear::run itself, so the program is left in mid-run with its
    // screen as the user would see it.
    EXPECT_THROW(clear::run(), platform::ScriptEnded);
  }
  // The prompt "Enter Student Name: " takes 20 columns from 18, so the field starts at column 38.
  // It is 22 wide, the longest name.
  std::string field() { return screen.text_at(22, 38, 22); }

  platform::MemoryBackend screen;
  TempDir dir;
};

// No is marked before any key is read, so the choice that changes nothing is the default.
TEST_F(ZrSet, ShowsTheQuestionScreen) {
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
┌───────────────────── ZEB READING - [Clear Score File] ──────────────────────┐
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│        This function allows the user to clear the score file of any         │
│                                                                             │
│        previously entered data.                                             │
│                                                                             │
│        It will also reset the timer to 35 minutes.                          │
│                                                                             │
│                                                                             │
│        Enter 'Y' to clear score file and enter your name, or enter 'N'      │
│                                                                             │
│        to return to the Menu without changing the score file.               │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│ Clear score file : No[X]  or  Yes[ ]                                        │
│                                                                             │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(






         cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc

         cccccccccccccccccccccccc

         ccccccccccccccccccccccccccccccccccccccccccc


         ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc

         cccccccccccccccccccccccccccccccccccccccccccccccccccccc






                        c


)"));
}

// clears means only that the name entry opens; at that point the file is still the old one.
struct AnswerCase {
  const char* what;
  std::vector<int> keys;
  bool clears;  // true: the name entry comes next
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.what;
}

class AskClear : public ZrSet,
                 public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AskClear, KeysChooseNoOrYes) {
  for (int key : GetParam().keys) {
    // The whole script is queued first, as the program reads its keys from the backend once it
    // runs.
    screen.key(key);
  }
  // A yes leaves the program waiting for a name, so it can only be stopped by the end of the
  // script. A no returns to the caller with an exit code.
  if (GetParam().clears) {
    run_until_waiting();
    EXPECT_EQ(screen.text_at(22, 18, 20), "Enter Student Name: ")
        << GetParam().what;
  } else {
    EXPECT_EQ(run(), EXIT_NORMAL) << GetParam().what;
  }
  // Holds for both answers: a yes alone must not write anything.
  EXPECT_EQ(dir.read(kScoreFileName), kOld) << GetParam().what;
}

// Extended keys carry their code in the high byte with 0 in the low byte, unlike plain characters
// such as 'y'.
const int kLeftKey = keys::kLeft << 8;
const int kRightKey = keys::kRight << 8;

// With two choices each step switches to the other one, so Left from No wraps to Yes and Right
// twice is back on No. Esc, F1 and 'q' leave the question open, which is why that row needs its
// final 'n'.
INSTANTIATE_TEST_SUITE_P(
    Table,
    AskClear,
    ::testing::Values(
        AnswerCase{"y", {'y'}, true},
        AnswerCase{"Y", {'Y'}, true},
        AnswerCase{"N", {'N'}, false},
        AnswerCase{"Enter on No", {keys::kEnter}, false},
        AnswerCase{"Left from No is Yes", {kLeftKey, keys::kEnter}, true},
        AnswerCase{"Right Right is No",
                   {kRightKey, kRightKey, keys::kEnter},
                   false},
        AnswerCase{"Space steps", {keys::kSpace, keys::kEnter}, true},
        AnswerCase{"Esc and F1 do nothing",
                   {keys::kEsc, keys::kF1 << 8, 'q', 'n'},
                   false}));

TEST_F(ZrSet, EnteredNameWritesTheClearedFile) {
  screen.keys("yAnn Lee").key(keys::kEnter);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), cleared_file("Ann Lee"));
  // The message is still on the screen after the exit, so it can be checked once the run is over.
  EXPECT_EQ(screen.text_at(14, 32, 15), "U P D A T I N G");
  EXPECT_EQ(screen.attr_at(14, 32), 12);
}

// The letters A to V are 22, which fills the field. The script has no Enter, so the entry must end
// by itself at the last letter.
TEST_F(ZrSet, TwentyTwoCharactersEndTheEntryWithoutEnter) {
  screen.keys("y" + std::string("ABCDEFGHIJKLMNOPQRSTUV"));
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), cleared_file("ABCDEFGHIJKLMNOPQRSTUV"));
}

// Three letters are in the field when Esc comes; the entry is dropped and the run still counts as
// a normal exit.
TEST_F(ZrSet, EscDuringTheNameLeavesTheFile) {
  screen.keys("yAnn").key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), kOld);
}

struct DeletingKey {
  const char* what;
  int key;
};

void PrintTo(const DeletingKey& c, std::ostream* out) {
  *out << c.what;
}

class DeletingKeys : public ZrSet,
                     public ::testing::WithParamInterface<DeletingKey> {};

// "abcd" fills columns 38 to 41 and leaves the cursor at 42. Deleting one character blanks column
// 41 and puts the cursor back there.
TEST_P(DeletingKeys, RemoveOneCharacterAndTheFieldFollows) {
  screen.keys("yabcd").key(GetParam().key);
  run_until_waiting();
  EXPECT_EQ(field(), "abc" + std::string(19, ' ')) << GetParam().what;
  EXPECT_EQ(screen.cursor_col, 41) << GetParam().what;
}

// Not only Backspace deletes: extended keys, control characters and even the printable brace, bar
// and tilde do so instead of being typed.
INSTANTIATE_TEST_SUITE_P(
    Table,
    DeletingKeys,
    ::testing::Values(DeletingKey{"Backspace", keys::kBackspace},
                      DeletingKey{"an extended key", keys::kF1 << 8},
                      DeletingKey{"a control character", 1},
                      DeletingKey{"a brace", '{'},
                      DeletingKey{"a bar", '|'},
                      DeletingKey{"a tilde", '~'}));

// Backspace turns "abcd" into "abc", the tilde makes it "ab", and "xy" gives "abxy". The stored
// name must follow the field, with no deleted letter left in it.
TEST_F(ZrSet, DeletingThenTypingStoresWhatTheFieldShows) {
  screen.keys("yabcd").key(keys::kBackspace).key('~').keys("xy");
  screen.key(keys::kEnter);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), cleared_file("abxy"));
}

// With nothing to delete the position must not move below the start, or the Z would be stored in
// the wrong place.
TEST_F(ZrSet, BackspaceOnEmptyFieldDoesNothing) {
  screen.keys("y").key(keys::kBackspace).keys("Z").key(keys::kEnter);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), cleared_file("Z"));
}

// Enter on an empty field goes back to the question with No marked again. The number of live save
// buffers after one such round is the measure, and fifty more rounds must not raise it.
TEST_F(ZrSet, EmptyNameAsksAgainAndUsesNoMoreMemory) {
  screen.keys("y").key(keys::kEnter);
  run_until_waiting();
  int buffers = live_save_buffers();
  EXPECT_EQ(screen.text_at(22, 1, 38),
            " Clear score file : No[X]  or  Yes[ ] ");
  for (int i = 0; i < 50; ++i) {
    screen.keys("y").key(keys::kEnter);
  }
  // The 'n' ends the loop of questions; without it the program would wait for another key.
  screen.keys("n");
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(live_save_buffers(), buffers);
  EXPECT_EQ(dir.read(kScoreFileName), kOld);
}

TEST_F(ZrSet, NameWithAtSignIsShownAsTyped) {
  screen.keys("yKim@Home");
  run_until_waiting();
  EXPECT_EQ(field().substr(0, 8), "Kim@Home");
  // Column 42 is the H after the at sign (38 + 4). Its attribute shows that the sign was drawn as
  // text and did not change the colour of what follows.
  EXPECT_EQ(screen.attr_at(22, 42), 7);
}

// The video mode is checked before any key is needed, so no keys are queued. Only the first line
// of the listing is compared.
TEST_F(ZrSet, WrongVideoModeIsFatalFive) {
  screen.mode = 0;
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
            "ERROR : video must be in 80 column text mode MAIN\n");
}

}  // namespace
