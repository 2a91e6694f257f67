/*
 * Feeds terminal byte sequences to the key decoder and checks the PC key codes that come out.
 * Whole strings go through decode_all, which treats the end of its input as a pause; decode takes
 * one key at a time and is told by its last argument whether more bytes may follow. One table
 * lists sequences that give a key and another those that must give nothing, and a further test
 * joins the two to show that noise leaves the next key intact. A random run at the end checks that
 * decoding always advances and that both modes of decode agree.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

using platform::scan_key;
using terminal::Decoded;
using terminal::KeyDecoder;

// These constants must stand above kKeys: globals in one file are initialized in order, and the
// table copies their values.
const int kF1 = scan_key(59), kF2 = scan_key(60), kF3 = scan_key(61),
          kF4 = scan_key(62), kF5 = scan_key(63), kF6 = scan_key(64),
          kF7 = scan_key(65), kF8 = scan_key(66), kF9 = scan_key(67);
const int kHome = scan_key(71), kUp = scan_key(72), kPgUp = scan_key(73),
          kLeft = scan_key(75), kRight = scan_key(77), kEnd = scan_key(79),
          kDown = scan_key(80), kPgDn = scan_key(81);

// For the dropped sequences below, key is a filler 0 that no test reads.
struct KeyCase {
  const char* what;
  std::string bytes;
  int key;
};

// One sequence per key as xterm, the Linux console, screen, tmux and rxvt
// send it.
const std::vector<KeyCase> kKeys = {
    {"xterm F1", "\033OP", kF1},
    {"xterm F2", "\033OQ", kF2},
    {"xterm F3", "\033OR", kF3},
    {"xterm F4", "\033OS", kF4},
    {"xterm F5", "\033[15~", kF5},
    {"xterm F6", "\033[17~", kF6},
    {"xterm F7", "\033[18~", kF7},
    {"xterm F8", "\033[19~", kF8},
    {"xterm F9", "\033[20~", kF9},
    {"rxvt F1", "\033[11~", kF1},
    {"rxvt F4", "\033[14~", kF4},
    {"linux F1", "\033[[A", kF1},
    {"linux F2", "\033[[B", kF2},
    {"linux F3", "\033[[C", kF3},
    {"linux F4", "\033[[D", kF4},
    {"linux F5", "\033[[E", kF5},
    {"Up app", "\033OA", kUp},
    {"Down app", "\033OB", kDown},
    {"Right app", "\033OC", kRight},
    {"Left app", "\033OD", kLeft},
    {"Up", "\033[A", kUp},
    {"Down", "\033[B", kDown},
    {"Right", "\033[C", kRight},
    {"Left", "\033[D", kLeft},
    {"xterm Home", "\033OH", kHome},
    {"xterm End", "\033OF", kEnd},
    {"Home", "\033[H", kHome},
    {"End", "\033[F", kEnd},
    {"vt220 Home", "\033[1~", kHome},
    {"vt220 End", "\033[4~", kEnd},
    {"rxvt Home", "\033[7~", kHome},
    {"rxvt End", "\033[8~", kEnd},
    {"PgUp", "\033[5~", kPgUp},
    {"PgDn", "\033[6~", kPgDn},
    {"keypad 7", "\033Ow", kHome},
    {"keypad 8", "\033Ox", kUp},
    {"keypad 9", "\033Oy", kPgUp},
    {"keypad 4", "\033Ot", kLeft},
    {"keypad 6", "\033Ov", kRight},
    {"keypad 1", "\033Oq", kEnd},
    {"keypad 2", "\033Or", kDown},
    {"keypad 3", "\033Os", kPgDn},
    {"keypad Enter", "\033OM", 13},
    {"keypad +", "\033Ok", '+'},
    {"CR", "\r", 13},
    {"LF", "\n", 13},
    {"Backspace ^H", "\b", 8},
    {"Backspace ^?", "\177", 8},
    {"Esc", "\033", 27},
    {"space", " ", ' '},
    {"a", "a", 'a'},
    {"Z", "Z", 'Z'},
    {"tilde", "~", '~'},
    {"digit", "7", '7'},
    {"Ctrl-A", "\001", 1},
    {"Tab", "\t", 9},
    {"Ctrl-Z", "\032", 26},
    {"Ctrl-_", "\037", 31},
};

TEST(KeyDecoder, EachKeyGivesItsPcCode) {
  // One decoder serves all cases, so state left over from one sequence would show up as a wrong
  // result in a later one.
  KeyDecoder decoder;
  for (const KeyCase& entry : kKeys) {
    EXPECT_EQ(decoder.decode_all(entry.bytes), std::vector<int>{entry.key})
        << entry.what;
  }
}

// Keys without a PC code; none may turn into a key, nor into part of one.
const std::vector<KeyCase> kDropped = {
    {"Alt-x", "\033x", 0},
    {"Alt-Enter", "\033\r", 0},
    {"Alt-Backspace", "\033\177", 0},
    {"Alt-e acute", "\033\303\251", 0},
    {"Alt-Up (rxvt)", "\033\033[A", 0},
    {"Alt-Esc", "\033\033", 0},
    {"e acute", "\303\251", 0},
    {"euro", "\342\202\254", 0},
    {"emoji", "\360\237\230\200", 0},
    {"Latin-1 byte", "\351", 0},
    {"stray continuation", "\251", 0},
    {"byte FF", "\377", 0},
    {"mouse X10", "\033[M !!", 0},
    {"mouse X10 with letters", "\033[MaAz", 0},
    {"mouse SGR", "\033[<0;12;5M", 0},
    {"mouse urxvt", "\033[32;12;5M", 0},
    {"Ctrl-Up", "\033[1;5A", 0},
    {"Shift-F1", "\033[1;2P", 0},
    {"old Shift-F1", "\033O2P", 0},
    {"unknown tilde", "\033[99~", 0},
    {"paste start", "\033[200~", 0},
    {"focus in", "\033[I", 0},
    {"linux unknown", "\033[[Z", 0},
    {"keypad 5", "\033Ou", 0},
    {"keypad 0", "\033Op", 0},
    {"NUL", std::string(1, '\0'), 0},
    {"cut Esc [", "\033[", 0},
    {"cut Esc O", "\033O", 0},
    {"cut CSI", "\033[1;", 0},
    {"cut UTF-8", "\303", 0},
};

TEST(KeyDecoder, KeysWithoutPcCodeAreDropped) {
  KeyDecoder decoder;
  for (const KeyCase& entry : kDropped) {
    std::vector<int> keys = decoder.decode_all(entry.bytes);
    // keys[0] is evaluated only when the check fails, and then the vector has at least one
    // element.
    EXPECT_TRUE(keys.empty()) << entry.what << " gave " << keys[0];
  }
}

// A dropped key never swallows or changes the key behind it.
TEST(KeyDecoder, KeyAfterADroppedOneArrivesAsItself) {
  KeyDecoder decoder;
  for (const KeyCase& noise : kDropped) {
    // These would join with the bytes behind them: "\033[" followed by "Z" is one sequence, not
    // noise and then a letter.
    if (noise.bytes.back() == '\033' || noise.bytes == "\033[" ||
        noise.bytes == "\033O" || noise.bytes == "\033[1;" ||
        noise.bytes.back() == '\303') {
      continue;  // cut short: only a pause ends them
    }
    for (const KeyCase& key : kKeys) {
      if (key.bytes == "\033") {
        continue;  // a lone Esc needs a pause too
      }
      std::vector<int> keys = decoder.decode_all(noise.bytes + key.bytes);
      // Must stop the test here, since back() on an empty vector is undefined.
      ASSERT_FALSE(keys.empty()) << noise.what << " + " << key.what;
      EXPECT_EQ(keys.back(), key.key) << noise.what << " + " << key.what;
    }
  }
}

TEST(KeyDecoder, KeysTypedTogetherComeInOrder) {
  KeyDecoder decoder;
  std::vector<int> expected = {'a', kF1, 'b', kDown, 13, 8, kHome, 'c', 27};
  EXPECT_EQ(decoder.decode_all("a\033OPb\033[B\r\177\033[1~c\033"), expected);
}

TEST(KeyDecoder, BrokenSequenceGivesWayToTheNextKey) {
  KeyDecoder decoder;
  // A new Esc ends the unfinished "\033[1", which is dropped, and "\033[A" is read as Up. In the
  // same way a UTF-8 lead byte without its continuation, or Esc O before a CR, is dropped without
  // taking the next byte along.
  EXPECT_EQ(decoder.decode_all("\033[1\033[A"), std::vector<int>{kUp});
  EXPECT_EQ(decoder.decode_all("\303a"), std::vector<int>{'a'});
  EXPECT_EQ(decoder.decode_all("\033O\r"), std::vector<int>{13});
}

// length is the number of bytes used by the first key alone: "\033OPx" uses 3 and leaves the x for
// the next call.
struct PartialCase {
  std::string bytes;
  size_t length;  // 0: waits for more
  int key;
};

TEST(KeyDecoder, WaitsForTheRestOfACutSequence) {
  KeyDecoder decoder;
  const PartialCase table[] = {
      {"\033", 0, 0},     {"\033O", 0, 0},      {"\033[", 0, 0},
      {"\033[1", 0, 0},   {"\033[1;5", 0, 0},   {"\033[[", 0, 0},
      {"\033[M!", 0, 0},  {"\303", 0, 0},       {"\342\202", 0, 0},
      {"\033\033", 0, 0}, {"\033\033[", 0, 0},  {"\033OPx", 3, kF1},
      {"a\033", 1, 'a'},  {"\033[15~", 5, kF5},
  };
  for (const PartialCase& entry : table) {
    Decoded decoded =
        decoder.decode(entry.bytes.data(), entry.bytes.size(), false);
    // substr(1) leaves the leading byte, mostly Esc, out of the message; on a one-byte string it
    // gives an empty string, not an exception.
    EXPECT_EQ(decoded.length, entry.length) << entry.bytes.substr(1);
    if (entry.length != 0) {
      EXPECT_EQ(decoded.key, entry.key) << entry.bytes.substr(1);
    }
  }
  // The same single Esc that waits in the table is a key of its own once the caller says that
  // nothing follows.
  Decoded esc = decoder.decode("\033", 1, true);
  EXPECT_EQ(esc.length, 1u);
  EXPECT_EQ(esc.key, 27);
}

TEST(KeyDecoder, TerminalDescriptionWinsOverBuiltIn) {
  KeyDecoder decoder;
  // vt100's entry puts F5 on the keypad's 4.
  decoder.add("\033Ot", kF5);
  // The built-in meaning of "\033Ot" is Left, as in kKeys, so F5 shows that the added entry took
  // its place; "\033[Z" gains a key.
  decoder.add("\033[Z", kF9);
  // Single bytes keep their meaning.
  decoder.add("\177", kF1);
  EXPECT_EQ(decoder.decode_all("\033Ot\033[Z\177"),
            (std::vector<int>{kF5, kF9, 8}));
}

// Random input: the decoder always moves on, and yields only codes the
// programs can get.
TEST(KeyDecoder, RandomInputGivesOnlyKnownCodes) {
  // Control keys pass as their codes; NUL never comes.
  std::set<int> valid;
  // Stops at 126 because byte 127 is read as Backspace, code 8.
  for (int c = 1; c < 127; ++c) {
    valid.insert(c);
  }
  for (int scan : {59, 60, 61, 62, 63, 64, 65, 66, 67, 68,  71,
                   72, 73, 75, 77, 79, 80, 81, 82, 83, 133, 134}) {
    valid.insert(scan_key(scan));
  }
  // Esc, '[', 'O' and ';' are repeated to make sequences, whole or broken, more likely than plain
  // letters.
  const std::string alphabet = std::string("\033\033\033[[OO~;;0123456789") +
                               "ABCDHFMPQRSwxyz <\r\n\t\b\177\001" +
                               "\303\251\342\202\254\377\200";
  // A fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 random(437);
  KeyDecoder decoder;
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    int size = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < size; ++i) {
      bytes += alphabet[random() % alphabet.size()];
    }
    size_t at = 0;
    while (at < bytes.size()) {
      Decoded partial =
          decoder.decode(bytes.data() + at, bytes.size() - at, false);
      ASSERT_LE(partial.length, bytes.size() - at);
      Decoded next = decoder.decode(bytes.data() + at, bytes.size() - at, true);
      // With no more input to come, decode must use at least one byte, or this loop would never
      // end.
      ASSERT_GE(next.length, 1u);
      ASSERT_LE(next.length, bytes.size() - at);
      // A key settled while more bytes could follow must be the same key when none do; otherwise
      // the result would depend on how the input was split.
      if (partial.length != 0) {
        ASSERT_EQ(partial.length, next.length);
        ASSERT_EQ(partial.key, next.key);
      }
      // Qualified, because the plain name is the table above.
      if (next.key != terminal::kDropped) {
        ASSERT_EQ(valid.count(next.key), 1u) << next.key;
      }
      at += next.length;
    }
  }
}

}  // namespace
