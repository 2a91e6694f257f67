// The terminal's part in showing the logo picture: a sleep that leaves typed
// keys queued, and a picture sent in the terminal's pixel protocol.
#include <poll.h>

#include <climits>
#include <cstring>

#include "platform/steady_clock.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_signals.h"

namespace terminal {

void TerminalBackend::sleep_ms(int ms) {
  present();
  int64_t deadline = platform::steady_ms() + ms;
  while (terminal::stop_signal() == 0) {
    if (take_resize()) {
      screen_.resize();
      present();
    }
    int64_t left = deadline - platform::steady_ms();
    if (left <= 0) {
      return;
    }
    // Only the wake pipe: the keyboard is not read, its keys stay queued.
    pollfd wake = {wake_fd(), POLLIN, 0};
    int count = wake_fd() >= 0 ? 1 : 0;
    if (poll(&wake, count, static_cast<int>(left < INT_MAX ? left : INT_MAX)) >
        0) {
      clear_wake();
    }
  }
}

void TerminalBackend::show_pixels(const std::string& bytes) {
  present();
  if (!screen_.active()) {
    return;
  }
  // From the top left corner, whatever curses last did with the cursor.
  static constexpr char kHome[] = "\x1b[H";
  write_stdout(kHome, sizeof kHome - 1);
  write_stdout(bytes.data(), bytes.size());
  // The picture stays while the screen memory is as it is now; once that
  // changes, the terminal is cleared and every cell sent again.
  std::memcpy(held_cells_, platform::screen_base(), sizeof held_cells_);
  held_ = true;
  screen_.resize();
}

}  // namespace terminal
