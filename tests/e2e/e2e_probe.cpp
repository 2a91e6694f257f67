// A small program on the terminal backend for the end-to-end tests: it shows
// every CP437 code and every attribute, echoes the key codes it reads and
// does a few things on command keys (upper-case letters):
//   Q exit -99   F the start-up error listing, exit 99   S busy 500 ms
//   P start the program named by the first argument and show how it ended
//   R start it and leave the screen memory as it was   T three timed waits
//   W one idle wait of a second   C move the cursor   H hide the cursor
//   N show the clock   D show the program folder
//   A abort   X throw an exception nobody catches   E exit(5) directly
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/terminal_main.h"

namespace {

const char* child_path = "/bin/true";
std::string history;
int key_count = 0;

void put(int row, int col, const std::string& text, uint8_t attribute = 7) {
  uint8_t* cell = platform::screen_base() + (row * platform::kCols + col) * 2;
  for (size_t i = 0; i < text.size() && col + i < platform::kCols; ++i) {
    cell[2 * i] = static_cast<uint8_t>(text[i]);
    cell[2 * i + 1] = attribute;
  }
}

void clear_row(int row) {
  put(row, 0, std::string(platform::kCols, ' '));
}

void clear_screen() {
  for (int row = 0; row < platform::kRows; ++row) {
    clear_row(row);
  }
}

void show_line(int row, const std::string& text) {
  clear_row(row);
  put(row, 0, text);
}

// What a program does when the display cannot show it: blank screen, the
// error lines on standard output, exit code 99.
[[noreturn]] void video_error() {
  clear_screen();
  platform::Backend& backend = platform::backend();
  backend.leave_screen();
  const char line[] = "ERROR : video must be in 80 column text mode MAIN\n";
  for (int i = 0; i < 23; ++i) {
    backend.write_stdout(line, sizeof line - 1);
  }
  backend.exit_program(99);
  std::abort();  // not reached: GCC does not trust noreturn on virtuals
}

void draw_tables() {
  // Rows 2 to 9: code c at row 2 + c / 32, column c % 32.
  for (int code = 0; code < 256; ++code) {
    put(2 + code / 32, code % 32, std::string(1, static_cast<char>(code)));
  }
  // Rows 11 to 14: attribute a at row 11 + a / 64, column a % 64.
  for (int attribute = 0; attribute < 256; ++attribute) {
    put(11 + attribute / 64, attribute % 64, "X",
        static_cast<uint8_t>(attribute));
  }
}

void show_key(int key) {
  ++key_count;
  history += std::to_string(key) + " ";
  if (history.size() > 70) {
    history.erase(0, history.find(' ', history.size() - 70) + 1);
  }
  char text[64];
  std::snprintf(text, sizeof text, "KEYS=%d LAST=%d;", key_count, key);
  show_line(16, text);
  show_line(17, history);
}

void run_child() {
  platform::ProgramResult result =
      platform::backend().run_program(child_path, "");
  char text[96];
  std::snprintf(
      text, sizeof text, "RUN started=%d error=%d status=%d signal=%d;",
      result.started ? 1 : 0, result.error, result.exit_status, result.signal);
  show_line(19, text);
}

void timed_waits() {
  for (int tick = 1; tick <= 3; ++tick) {
    platform::wait_key_for(100);
    show_line(20, "TICKS=" + std::to_string(tick) + ";");
  }
}

void command(int key) {
  platform::Backend& backend = platform::backend();
  switch (key) {
    case 'Q':
      backend.exit_program(-99);
      break;
    case 'F':
      video_error();
    case 'S': {
      timespec busy = {0, 500'000'000};
      nanosleep(&busy, nullptr);
      break;
    }
    case 'P':
      run_child();
      break;
    case 'R':
      backend.run_program(child_path, "");
      break;
    case 'T':
      timed_waits();
      break;
    case 'W':
      platform::wait_key_for(1000);
      show_line(20, "WAITED;");
      break;
    case 'C':
      backend.set_cursor(21, 33);
      break;
    case 'H':
      backend.set_cursor_shape(0x20, 0);
      break;
    case 'N':
      show_line(22, "NOW=" + std::to_string(platform::now_seconds()) + ";");
      break;
    case 'D':
      show_line(22, "DIR=" + backend.program_dir() + ";");
      break;
    case 'A':
      std::abort();
    case 'X':
      throw std::runtime_error("probe");
    case 'E':
      std::exit(5);
    default:
      break;
  }
}

void probe() {
  platform::Backend& backend = platform::backend();
  backend.set_cursor_shape(0, 0);
  int mode = backend.video_mode();
  if (mode != 3 && mode != 7) {
    video_error();
  }
  clear_screen();
  put(0, 0, "ZEB PROBE mode=" + std::to_string(mode) + ";");
  draw_tables();
  show_line(16, "KEYS=0;");
  backend.set_cursor(20, 5);
  for (;;) {
    int key = platform::get_key();
    show_key(key);
    command(key);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    child_path = argv[1];
  }
  return platform::run_on_terminal(probe);
}
