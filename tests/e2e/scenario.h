// A session on the terminal as a table of steps: what the student does, and
// what the screen then shows. A test reads like the screens it walks
// through:
//
//   e2e::Pty pty({e2e::bin_dir() + "/zr_set"}, {.cwd = dir.path()});
//   const e2e::Scenario steps = {
//       {.what = "the question", .shows = {{"No[X]", 22}}},
//       {.what = "the name entry",
//        .keys = {"y"},
//        .shows = {{"Enter Student Name:"}},
//        .hides = {{"No[X]"}}},
//   };
//   ASSERT_TRUE(e2e::play(pty, steps));
//   EXPECT_EQ(pty.wait_exit(), 157);
//
// Each step first does its action, resizes the terminal and sends its keys,
// then waits (bounded) for its screen: for the first text it shows, or,
// when it shows nothing, for the texts it hides to be gone. Everything else
// the step expects must hold at that moment, as it would for a student
// looking at that screen; with watch_ms it must go on holding that long.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/pty.h"
#include "tests/e2e/terminal_keys.h"

namespace e2e {

// One thing a step sends: a named key, or text as typed (control
// characters included). Not explicit, so that a step lists its keys as
// {"y", Key::kEnter}.
class Input {
 public:
  Input(Key key) : key_(key) {}
  Input(const char* text) : text_(text) {}
  Input(std::string text) : text_(std::move(text)) {}
  void send(Pty& pty) const;
  std::string describe() const;

 private:
  std::optional<Key> key_;
  std::string text_;
};

// A text on the screen and where it stands. With a row and a column it
// stands exactly there; with a row alone, the first row that shows it
// (reading from the top) is that row, or one from row to last_row; with
// neither, it shows anywhere. A colour other than -1 is that of each of its
// cells (the terminal's palette index, as Cell holds it), and so is an
// attribute given (bold and reverse: how a terminal of few colours shows
// bright and inverse text).
struct Fragment {
  std::string text;
  int row = -1;
  int last_row = -1;
  int col = -1;
  int fg = -1;
  int bg = -1;
  std::optional<bool> bold = {};
  std::optional<bool> reverse = {};
};

// A terminal size; rows 0 keeps the size as it is.
struct Size {
  int rows = 0;
  int cols = 0;
};

constexpr int kStepWaitMs = 5000;

// One step of a session: what is done, and the screen it must bring.
struct Step {
  std::string what;  // named when the step fails
  // Done first: what a test does besides keys (moving a faked clock).
  std::function<void()> before = {};
  Size resize = {};
  std::vector<Input> keys = {};
  // The first is waited for; the others must show with it.
  std::vector<Fragment> shows = {};
  // Must not show, on the fragment's rows if it names any (its column and
  // colours are not looked at).
  std::vector<Fragment> hides = {};
  int wait_ms = kStepWaitMs;
  // After the screen is there: how long it must stay so (keys that must
  // not bring anything, a listing that must stay up).
  int watch_ms = 0;
};

using Scenario = std::vector<Step>;

// Plays the steps in order and stops at the first that fails, naming it
// (its number from 1 and its what), saying what is wrong and showing the
// screen.
testing::AssertionResult play(Pty& pty, const Scenario& steps);

}  // namespace e2e
