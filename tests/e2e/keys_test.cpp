// Keys as real terminals send them reach the program as PC key codes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "tests/e2e/probe.h"

namespace e2e {
namespace {

using platform::scan_key;

struct KeyCase {
  Key key;
  int code;
};

const KeyCase kKeys[] = {
    {Key::kF1, scan_key(59)},    {Key::kF2, scan_key(60)},
    {Key::kF3, scan_key(61)},    {Key::kF4, scan_key(62)},
    {Key::kF5, scan_key(63)},    {Key::kF6, scan_key(64)},
    {Key::kF7, scan_key(65)},    {Key::kF8, scan_key(66)},
    {Key::kF9, scan_key(67)},    {Key::kUp, scan_key(72)},
    {Key::kDown, scan_key(80)},  {Key::kLeft, scan_key(75)},
    {Key::kRight, scan_key(77)}, {Key::kHome, scan_key(71)},
    {Key::kEnd, scan_key(79)},   {Key::kPgUp, scan_key(73)},
    {Key::kPgDn, scan_key(81)},  {Key::kEnter, 13},
    {Key::kBackspace, 8},        {Key::kEsc, 27},
};

// Starts the probe and waits for its screen.
class KeysOn : public testing::TestWithParam<const char*> {};

TEST_P(KeysOn, EveryKeyGivesItsPcCode) {
  Pty pty({probe_path()}, {.term = GetParam()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  int count = 0;
  for (const KeyCase& entry : kKeys) {
    pty.press(entry.key);
    ++count;
    ASSERT_TRUE(pty.wait_for_text(key_echo(count, entry.code)))
        << "key " << static_cast<int>(entry.key) << pty.dump();
  }
  pty.type("a Z~");
  EXPECT_TRUE(pty.wait_for_text(key_echo(count + 4, '~'))) << pty.dump();
  EXPECT_TRUE(pty.contains(" 97 32 90 126 ")) << pty.dump();
}

INSTANTIATE_TEST_SUITE_P(Types,
                         KeysOn,
                         testing::Values("xterm-256color",
                                         "xterm",
                                         "screen",
                                         "tmux",
                                         "tmux-256color",
                                         "linux",
                                         "rxvt",
                                         "vt100"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') {
                               c = '_';
                             }
                           }
                           return name;
                         });

struct RawCase {
  const char* term;
  const char* bytes;
  int code;
};

// Sequences that a terminal's entry does not list but that arrive anyway:
// the keypad of screen and tmux, the other cursor-key mode, CR and LF.
const RawCase kRaw[] = {
    {"screen", "\033Ow", scan_key(71)},
    {"screen", "\033Ox", scan_key(72)},
    {"screen", "\033Oy", scan_key(73)},
    {"screen", "\033Ot", scan_key(75)},
    {"screen", "\033Ov", scan_key(77)},
    {"screen", "\033Oq", scan_key(79)},
    {"screen", "\033Or", scan_key(80)},
    {"screen", "\033Os", scan_key(81)},
    {"screen", "\033OM", 13},
    {"tmux", "\033Ow", scan_key(71)},
    {"tmux", "\033Os", scan_key(81)},
    {"tmux", "\033OM", 13},
    {"xterm-256color", "\033[A", scan_key(72)},
    {"xterm-256color", "\033[H", scan_key(71)},
    {"xterm-256color", "\033[1~", scan_key(71)},
    {"xterm-256color", "\033[4~", scan_key(79)},
    {"xterm-256color", "\033OM", 13},
    {"xterm-256color", "\n", 13},
    {"xterm-256color", "\b", 8},
    {"xterm-256color", "\177", 8},
    {"linux", "\033[[E", scan_key(63)},
    {"linux", "\033[D", scan_key(75)},
};

TEST(RawSequences, DecodeToTheirKeys) {
  for (const RawCase& entry : kRaw) {
    SCOPED_TRACE(std::string(entry.term) + " " + (entry.bytes + 1));
    Pty pty({probe_path()}, {.term = entry.term});
    ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
    pty.type(entry.bytes);
    EXPECT_TRUE(pty.wait_for_text(key_echo(1, entry.code))) << pty.dump();
  }
}

// Keys without a PC code vanish; the next key still arrives as itself.
TEST(KeysWithoutPcCode, AreDropped) {
  const char* const dropped[] = {
      "\033x",         // Alt-x
      "\033\033[A",    // Alt-Up
      "\303\251",      // é
      "\342\202\254",  // €
      "\033[M !!",     // mouse report
      "\033[<0;3;4M",  // mouse report, SGR form
      "\033[1;5A",     // Ctrl-Up
      "\033[1;2P",     // Shift-F1
      "\033[99~",      // unknown
  };
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  int count = 0;
  for (const char* bytes : dropped) {
    pty.type(bytes);
    pty.type("k");
    ++count;
    ASSERT_TRUE(pty.wait_for_text(key_echo(count, 'k')))
        << "after " << (bytes[0] == 27 ? bytes + 1 : bytes) << pty.dump();
  }
}

// Control keys arrive as their codes, so that the screens that list them
// (name entry) act on them.
TEST(ControlKeys, ArriveAsTheirCodes) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("\001");
  ASSERT_TRUE(pty.wait_for_text(key_echo(1, 1))) << pty.dump();
  pty.type("\t");
  ASSERT_TRUE(pty.wait_for_text(key_echo(2, 9))) << pty.dump();
  pty.type("\027");  // Ctrl-W
  ASSERT_TRUE(pty.wait_for_text(key_echo(3, 23))) << pty.dump();
}

TEST(EscKey, ArrivesWithinFiftyMilliseconds) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  auto start = std::chrono::steady_clock::now();
  pty.press(Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text(key_echo(1, 27), 2000)) << pty.dump();
  auto took = std::chrono::steady_clock::now() - start;
  // 50 ms of waiting for a sequence, plus scheduling; ncurses' default wait
  // would be a second.
  EXPECT_LT(took, std::chrono::milliseconds(400));
}

TEST(SplitSequence, IsJoinedWhenTheRestComesSoon) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("\033O");
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  pty.type("P");
  EXPECT_TRUE(pty.wait_for_text(key_echo(1, scan_key(59)))) << pty.dump();
}

TEST(KeysTypedWhileBusy, StayQueuedInOrder) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("S");  // the probe is busy for half a second
  pty.type("ab");
  pty.press(Key::kF1);
  pty.type("c");
  pty.press(Key::kDown);
  // Last: an Esc with more bytes behind it in the same burst reads as an
  // Alt combination.
  pty.press(Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text(key_echo(7, 27), 3000)) << pty.dump();
  EXPECT_TRUE(pty.contains("83 97 98 15104 99 20480 27 ")) << pty.dump();
}

}  // namespace
}  // namespace e2e
