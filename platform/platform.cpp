/*
 * Holds the installed backend and the screen memory, and wraps the backend's waits in stop checks.
 * A wait acts on a pending stop, draws the picture if mode 4 is set, waits, then checks again,
 * since a stop signal ends the wait early. install must run before these services, which use the
 * backend at once.
 */
#include "platform/platform.h"

#include "platform/picture.h"

namespace platform {
namespace {

Backend* current = nullptr;
uint8_t screen[kScreenBytes];
StopAction stop_action = nullptr;

void act_on_stop() {
  int signal = current->stop_signal();
  if (signal == 0) {
    return;
  }
  if (stop_action != nullptr) {
    stop_action(signal);
  }
  // Does not return, so a caller goes on only when no stop was pending.
  current->end_by_signal(signal);
}

}  // namespace

void install(Backend* backend) {
  current = backend;
  stop_action = nullptr;
  reset_picture_mode();
  for (int i = 0; i < kScreenBytes; i += 2) {
    screen[i] = ' ';
    screen[i + 1] = 7;
  }
}

Backend& backend() {
  return *current;
}

Backend* installed_backend() {
  return current;
}

uint8_t* screen_base() {
  return screen;
}

void set_stop_action(StopAction action) {
  stop_action = action;
}

int get_key() {
  for (;;) {
    act_on_stop();
    show_picture_if_set();
    if (current->wait_key(-1)) {
      act_on_stop();
      return current->take_key();
    }
  }
}

bool key_waiting() {
  return wait_key_for(0);
}

bool wait_key_for(int timeout_ms) {
  act_on_stop();
  show_picture_if_set();
  bool waiting = current->wait_key(timeout_ms);
  act_on_stop();
  return waiting;
}

void sleep_ms(int ms) {
  act_on_stop();
  show_picture_if_set();
  current->sleep_ms(ms);
  act_on_stop();
}

void show_screen() {
  current->show();
}

int64_t now_ms() {
  return current->now_ms();
}

int64_t now_seconds() {
  int64_t ms = current->now_ms();
  // Rounds down for negative times too: -1500 gives -(2499 / 1000) = -2, where plain division
  // would give -1.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

}  // namespace platform
