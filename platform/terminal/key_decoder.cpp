#include "platform/terminal/key_decoder.h"

#include "platform/keys.h"
#include "platform/platform.h"

namespace terminal {
namespace {

using platform::scan_key;

constexpr int kEsc = keys::kEsc;
constexpr int kEnter = keys::kEnter;
constexpr int kBackspace = keys::kBackspace;

// The extended keys as whole key codes, from the one table of scan codes.
constexpr int kF1 = scan_key(keys::kF1), kF2 = scan_key(keys::kF2),
              kF3 = scan_key(keys::kF3), kF4 = scan_key(keys::kF4),
              kF5 = scan_key(keys::kF5), kF6 = scan_key(keys::kF6),
              kF7 = scan_key(keys::kF7), kF8 = scan_key(keys::kF8),
              kF9 = scan_key(keys::kF9), kF10 = scan_key(keys::kF10),
              kF11 = scan_key(keys::kF11), kF12 = scan_key(keys::kF12);
constexpr int kHome = scan_key(keys::kHome), kUp = scan_key(keys::kUp),
              kPgUp = scan_key(keys::kPgUp), kLeft = scan_key(keys::kLeft),
              kRight = scan_key(keys::kRight), kEnd = scan_key(keys::kEnd),
              kDown = scan_key(keys::kDown), kPgDn = scan_key(keys::kPgDn),
              kIns = scan_key(keys::kIns), kDel = scan_key(keys::kDel);

struct Sequence {
  const char* bytes;
  int key;
};

// What the common terminals send, in both cursor-key modes. The keypad's
// digit keys in application mode (Esc O p to y) act as on a PC keypad with
// Num Lock off; 5 and 0 there have no code the programs know.
constexpr Sequence kBuiltIn[] = {
    {"\033OP", kF1},    {"\033OQ", kF2},    {"\033OR", kF3},
    {"\033OS", kF4},    {"\033[11~", kF1},  {"\033[12~", kF2},
    {"\033[13~", kF3},  {"\033[14~", kF4},  {"\033[15~", kF5},
    {"\033[17~", kF6},  {"\033[18~", kF7},  {"\033[19~", kF8},
    {"\033[20~", kF9},  {"\033[21~", kF10}, {"\033[23~", kF11},
    {"\033[24~", kF12}, {"\033[[A", kF1},   {"\033[[B", kF2},
    {"\033[[C", kF3},   {"\033[[D", kF4},   {"\033[[E", kF5},
    {"\033[A", kUp},    {"\033[B", kDown},  {"\033[C", kRight},
    {"\033[D", kLeft},  {"\033OA", kUp},    {"\033OB", kDown},
    {"\033OC", kRight}, {"\033OD", kLeft},  {"\033[H", kHome},
    {"\033OH", kHome},  {"\033[1~", kHome}, {"\033[7~", kHome},
    {"\033[F", kEnd},   {"\033OF", kEnd},   {"\033[4~", kEnd},
    {"\033[8~", kEnd},  {"\033[5~", kPgUp}, {"\033[6~", kPgDn},
    {"\033[2~", kIns},  {"\033[3~", kDel},  {"\033OM", kEnter},
    {"\033Ow", kHome},  {"\033Ox", kUp},    {"\033Oy", kPgUp},
    {"\033Ot", kLeft},  {"\033Ov", kRight}, {"\033Oq", kEnd},
    {"\033Or", kDown},  {"\033Os", kPgDn},  {"\033Oj", '*'},
    {"\033Ok", '+'},    {"\033Om", '-'},    {"\033Oo", '/'},
};

bool in(unsigned char c, int low, int high) {
  return c >= low && c <= high;
}

// How many bytes a UTF-8 character starting with lead has; 0 if lead cannot
// start one.
size_t utf8_size(unsigned char lead) {
  if (in(lead, 0xC2, 0xDF)) {
    return 2;
  }
  if (in(lead, 0xE0, 0xEF)) {
    return 3;
  }
  if (in(lead, 0xF0, 0xF4)) {
    return 4;
  }
  return 0;
}

// The length of one input unit that is not an escape sequence: a byte, or a
// whole UTF-8 character. 0 when the character is cut short.
size_t char_length(const unsigned char* d, size_t n) {
  size_t size = utf8_size(d[0]);
  if (size == 0) {
    return 1;
  }
  for (size_t i = 1; i < size; ++i) {
    if (i == n) {
      return 0;
    }
    if (!in(d[i], 0x80, 0xBF)) {
      return i;  // broken: the next byte starts a new unit
    }
  }
  return size;
}

// The length of a control sequence body starting at d[from]: parameter
// bytes, intermediate bytes, one final byte. 0 when cut short.
size_t control_length(const unsigned char* d, size_t n, size_t from) {
  size_t i = from;
  while (i < n && in(d[i], 0x30, 0x3F)) {
    ++i;
  }
  while (i < n && in(d[i], 0x20, 0x2F)) {
    ++i;
  }
  if (i == n) {
    return 0;
  }
  // A byte that cannot end the sequence starts the next unit.
  return in(d[i], 0x40, 0x7E) ? i + 1 : i;
}

// The length of the sequence that starts with Esc at d[0]; 0 when it is cut
// short.
size_t escape_length(const unsigned char* d, size_t n) {
  if (n < 2) {
    return 0;
  }
  unsigned char second = d[1];
  if (second == '[') {
    if (n < 3) {
      return 0;
    }
    if (d[2] == '[') {  // Linux console F1 to F5: one more letter
      return n < 4 ? 0 : 4;
    }
    if (d[2] == 'M') {  // X10 mouse report: three bytes of data follow
      return n < 6 ? 0 : 6;
    }
    return control_length(d, n, 2);
  }
  if (second == 'O') {
    return control_length(d, n, 2);
  }
  if (second == kEsc) {
    // Alt with Esc or with a key that sends a sequence itself.
    size_t rest = escape_length(d + 1, n - 1);
    return rest == 0 ? 0 : rest + 1;
  }
  // Alt with a character.
  size_t rest = char_length(d + 1, n - 1);
  return rest == 0 ? 0 : rest + 1;
}

int plain_key(unsigned char c) {
  if (c == '\r' || c == '\n') {
    return kEnter;
  }
  if (c == 8 || c == 127) {
    return kBackspace;
  }
  // Control keys pass as their codes (Ctrl-A 1, Tab 9): the screens that
  // list them act on them, the others ignore them. NUL would read as an
  // extended key.
  if (in(c, 0x01, 0x7E)) {
    return c;
  }
  return kDropped;
}

}  // namespace

const std::vector<TerminfoKey>& terminfo_keys() {
  static const std::vector<TerminfoKey> keys = {
      {"kf1", kF1},     {"kf2", kF2},     {"kf3", kF3},     {"kf4", kF4},
      {"kf5", kF5},     {"kf6", kF6},     {"kf7", kF7},     {"kf8", kF8},
      {"kf9", kF9},     {"kf10", kF10},   {"kf11", kF11},   {"kf12", kF12},
      {"kcuu1", kUp},   {"kcud1", kDown}, {"kcub1", kLeft}, {"kcuf1", kRight},
      {"khome", kHome}, {"kend", kEnd},   {"kpp", kPgUp},   {"knp", kPgDn},
      {"kich1", kIns},  {"kdch1", kDel},  {"ka1", kHome},   {"ka3", kPgUp},
      {"kc1", kEnd},    {"kc3", kPgDn},   {"kent", kEnter},
  };
  return keys;
}

KeyDecoder::KeyDecoder() {
  for (const Sequence& sequence : kBuiltIn) {
    sequences_[sequence.bytes] = sequence.key;
  }
}

void KeyDecoder::add(const std::string& bytes, int key) {
  if (bytes.size() >= 2 && bytes[0] == kEsc) {
    sequences_[bytes] = key;
  }
}

Decoded KeyDecoder::decode(const char* data, size_t size, bool complete) const {
  if (size == 0) {
    return {0, kDropped};
  }
  const auto* d = reinterpret_cast<const unsigned char*>(data);
  size_t length = d[0] == kEsc ? escape_length(d, size) : char_length(d, size);
  if (length == 0) {
    if (!complete) {
      return {0, kDropped};
    }
    // Nothing more is coming: a lone Esc is the key, a fragment is noise.
    return {size, size == 1 && d[0] == kEsc ? kEsc : kDropped};
  }
  if (d[0] != kEsc) {
    return {length, length == 1 ? plain_key(d[0]) : kDropped};
  }
  auto found = sequences_.find(std::string(data, length));
  return {length, found == sequences_.end() ? kDropped : found->second};
}

std::vector<int> KeyDecoder::decode_all(const std::string& bytes) const {
  std::vector<int> keys;
  size_t at = 0;
  while (at < bytes.size()) {
    Decoded next = decode(bytes.data() + at, bytes.size() - at, true);
    if (next.key != kDropped) {
      keys.push_back(next.key);
    }
    at += next.length;
  }
  return keys;
}

}  // namespace terminal
