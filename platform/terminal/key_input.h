// Keys from the terminal: the bytes it sends, read as they arrive, decoded
// into a queue of PC key codes in the order they were typed.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/terminal/key_decoder.h"

namespace terminal {

// How long the rest of an escape sequence may take before a lone Esc counts
// as the Esc key.
constexpr int kEscWaitMs = 50;

class KeyInput {
 public:
  explicit KeyInput(int fd) : fd_(fd) {}

  int fd() const { return fd_; }
  KeyDecoder& decoder() { return decoder_; }

  // Reads what the terminal has sent (call when fd is readable). False when
  // the terminal has gone away.
  bool read_available();

  // Decodes the bytes read so far. Returns how many milliseconds to wait for
  // the rest of a cut-off sequence, or -1 when nothing is pending.
  int decode(int64_t now_ms);

  bool has_key() const { return !keys_.empty(); }
  int take_key();
  // Forgets every key and byte read so far.
  void discard();
  // Forgets the decoded keys whose character is not c.
  void keep_only(int c);

 private:
  int fd_;
  KeyDecoder decoder_;
  std::string bytes_;
  std::deque<int> keys_;
  int64_t partial_since_ = -1;
};

}  // namespace terminal
