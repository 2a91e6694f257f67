/*
 * Buffers raw terminal bytes and turns them into queued key codes: decode takes whole units off
 * the front and leaves a cut-off tail for the next read to complete.
 */
#include "platform/terminal/key_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/keys.h"

namespace terminal {

bool KeyInput::read_available() {
  char buffer[4096];
  ssize_t got = read(fd_, buffer, sizeof buffer);
  if (got > 0) {
    bytes_.append(buffer, static_cast<size_t>(got));
    return true;
  }
  // A read of 0 means end of input and gives false; an interrupted or empty read does not.
  return got < 0 && (errno == EINTR || errno == EAGAIN);
}

int KeyInput::decode(int64_t now_ms) {
  size_t at = 0;
  int wait = -1;
  while (at < bytes_.size()) {
    Decoded next =
        decoder_.decode(bytes_.data() + at, bytes_.size() - at, false);
    if (next.length == 0) {
      // Set once per fragment, so repeated calls do not restart the wait: an Esc first seen at
      // 1000 returns 20 at 1030 and is forced through at 1050.
      if (partial_since_ < 0) {
        partial_since_ = now_ms;
      }
      int64_t waited = now_ms - partial_since_;
      if (waited < kEscWaitMs) {
        wait = static_cast<int>(kEscWaitMs - waited);
        break;
      }
      next = decoder_.decode(bytes_.data() + at, bytes_.size() - at, true);
    }
    partial_since_ = -1;
    if (next.key != kDropped) {
      keys_.push_back(next.key);
    }
    at += next.length;
  }
  bytes_.erase(0, at);
  return wait;
}

void KeyInput::discard() {
  bytes_.clear();
  keys_.clear();
  partial_since_ = -1;
}

void KeyInput::keep_only(int c) {
  keys_.erase(
      std::remove_if(keys_.begin(), keys_.end(),
                     [c](int key) { return keys::character(key) != c; }),
      keys_.end());
}

int KeyInput::take_key() {
  // The queue must not be empty here; has_key tells.
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace terminal
