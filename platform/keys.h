// PC key codes, the one table of them: characters in the low byte, scan
// codes of extended keys in the high byte (low byte 0).
#pragma once

namespace keys {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;

// Scan codes (high byte, low byte 0).
constexpr int kF1 = 59;
constexpr int kF2 = 60;
constexpr int kF3 = 61;
constexpr int kF4 = 62;
constexpr int kF5 = 63;
constexpr int kF6 = 64;
constexpr int kF7 = 65;
constexpr int kF8 = 66;
constexpr int kF9 = 67;
constexpr int kF10 = 68;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPgUp = 73;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPgDn = 81;
constexpr int kIns = 82;
constexpr int kDel = 83;
constexpr int kF11 = 133;
constexpr int kF12 = 134;

constexpr int character(int key) {
  return key & 0xff;
}
constexpr int scan_code(int key) {
  return (key >> 8) & 0xff;
}

}  // namespace keys
