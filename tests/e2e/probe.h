// The probe program of the backend's end-to-end tests and where it draws.
#pragma once

#include <string>

#include "tests/e2e/pty.h"

namespace e2e {

inline std::string probe_path() {
  return test_bin_dir() + "/e2e_probe";
}

// Text of the probe's first row once its screen is up.
constexpr char kProbeReady[] = "ZEB PROBE";

// Where the probe shows CP437 code c and attribute a.
constexpr int glyph_row(int code) {
  return 2 + code / 32;
}
constexpr int glyph_col(int code) {
  return code % 32;
}
constexpr int attribute_row(int attribute) {
  return 11 + attribute / 64;
}
constexpr int attribute_col(int attribute) {
  return attribute % 64;
}

// The text the probe shows after its n-th key, key.
inline std::string key_echo(int n, int key) {
  return "KEYS=" + std::to_string(n) + " LAST=" + std::to_string(key) + ";";
}

// The ANSI colour index of PC colour pc (PC order: 1 blue, 4 red).
constexpr int ansi_colour(int pc) {
  constexpr int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kBase[pc & 7] + (pc & 8);
}

}  // namespace e2e
