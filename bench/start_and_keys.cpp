// Prints how fast and lean each program starts and redraws, side by side
// with dialog in the same run, on an 80x25 pseudo-terminal:
//
//   zeb_bench [starts]   (default 15)
//
// For each program: start to its first full screen (median and spread), its
// resident memory (VmHWM) on that screen; then the bytes sent per move of the
// menu's mark and per answer key in Test Mode, and the processor time of an
// idle minute of Test Mode (its clock sped up with libfaketime).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program counts as settled once this many milliseconds pass without output.
constexpr int kLearnQuietMs = 300;
// At 60, a faked minute takes 60000 / 60 = 1000 ms of real time.
constexpr int kIdleSpeed = 60;

struct Subject {
  std::string name;
  std::vector<std::string> argv;
};

// The other fields mean something only when ran is true, and a single failed start leaves it
// false.
struct StartFigures {
  bool ran = false;
  double median_ms = 0;
  double min_ms = 0;
  double max_ms = 0;
  double hwm_mb = 0;  // 0 when not read
};

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

// Rows are joined with newlines, so two screens can be compared as plain strings. Only the text
// counts, not colours.
std::string screen_text(const e2e::Pty& pty) {
  std::string text;
  for (int row = 0; row < pty.terminal().rows(); ++row) {
    text += pty.row_text(row);
    text += '\n';
  }
  return text;
}

// Peak resident memory of the process in MB, or 0.
double hwm_mb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      // The number follows the six characters of the key. atof skips the blanks and stops at the
      // unit, so 5120 kB gives 5.0.
      return std::atof(line.c_str() + 6) / 1024.0;
    }
  }
  return 0;
}

// Processor time of the process in nanoseconds (schedstat's first field).
long long cpu_ns(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  // The -1 stays when the file cannot be opened, for instance once the process is gone.
  long long ns = -1;
  in >> ns;
  return ns;
}

// A running total since the process began, so callers subtract an earlier reading. It is -1 when
// the line is not found.
long long sleeps(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string key = "voluntary_ctxt_switches:";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) {
      return std::stoll(line.substr(key.size()));
    }
  }
  return -1;
}

// The screen the program shows once it has drawn everything and waits.
std::string settled_screen(const Subject& subject, const e2e::PtyOptions& at) {
  e2e::Pty pty(subject.argv, at);
  auto deadline = Clock::now() + std::chrono::seconds(5);
  // Silence before the first output must not pass for a settled screen, so this waits for some
  // output, for about 5 seconds at the longest.
  while (!pty.pump(kLearnQuietMs) || pty.output().empty()) {
    if (Clock::now() > deadline) {
      break;
    }
  }
  // Then output is read until a whole quiet period passes, which takes in screens drawn in several
  // bursts.
  while (pty.pump(kLearnQuietMs)) {
  }
  return screen_text(pty);
}

// One untimed run learns the final screen, then each timed run ends when its own screen equals it.
// This keeps the quiet period out of the figures. It needs starts of at least 1, which main
// checks, since the median is read from a list that must not be empty.
StartFigures measure_start(const Subject& subject,
                           const e2e::PtyOptions& at,
                           int starts,
                           bool read_memory) {
  StartFigures figures;
  std::string target = settled_screen(subject, at);
  std::vector<double> times;
  double peak = 0;
  for (int i = 0; i < starts; ++i) {
    // The clock starts before the terminal is made, so launching the process is part of the time.
    auto start = Clock::now();
    e2e::Pty pty(subject.argv, at);
    bool done = false;
    while (ms_since(start) < 5000) {
      // The short wait keeps the error of each time near a millisecond, as the screen is compared
      // after every pump.
      pty.pump(1);
      if (screen_text(pty) == target) {
        done = true;
        break;
      }
    }
    // One start that misses the screen within 5 seconds drops the whole series, so no median rests
    // on fewer runs than asked for.
    if (!done) {
      return figures;
    }
    times.push_back(ms_since(start));
    if (read_memory) {
      // Read while the process still exists, as its /proc entry goes with it. The highest value of
      // all starts is kept.
      peak = std::max(peak, hwm_mb(pty.pid()));
    }
  }
  std::sort(times.begin(), times.end());
  figures.ran = true;
  // With 15 starts this is index 7, the eighth time. With an even number it is the upper of the
  // two middle ones.
  figures.median_ms = times[times.size() / 2];
  figures.min_ms = times.front();
  figures.max_ms = times.back();
  figures.hwm_mb = peak;
  return figures;
}

// Output bytes per key, over the keys given, each sent once the screen has
// settled after the one before.
double bytes_per_key(e2e::Pty& pty, const std::vector<e2e::Key>& keys) {
  // Lets earlier drawing finish, so that its bytes are not charged to the first key. The keys must
  // not be empty, as the total is divided by their number.
  pty.settle(100);
  size_t total = 0;
  for (e2e::Key key : keys) {
    size_t before = pty.output().size();
    pty.press(key);
    // Waits up to a second for the reply to begin; the settle after it collects the rest before
    // the size is read again.
    pty.pump(1000);
    pty.settle(50);
    total += pty.output().size() - before;
  }
  return static_cast<double>(total) / static_cast<double>(keys.size());
}

// Each round goes down and back up by the same number of steps. For example, 3 steps and 3 rounds
// give 18 keys.
std::vector<e2e::Key> down_then_up(int steps, int rounds) {
  std::vector<e2e::Key> keys;
  for (int r = 0; r < rounds; ++r) {
    keys.insert(keys.end(), steps, e2e::Key::kDown);
    keys.insert(keys.end(), steps, e2e::Key::kUp);
  }
  return keys;
}

std::string student_folder() {
  char pattern[] = "/tmp/zeb-bench-XXXXXX";
  // mkdtemp replaces the X's in the array, so it must be writable. The caller removes the folder.
  std::string dir = mkdtemp(pattern);
  for (const auto& entry : fs::directory_iterator(ZEB_DATA_DIR)) {
    fs::copy_file(entry.path(), dir + "/" + entry.path().filename().string());
  }
  return dir;
}

bool on_path(const std::string& program) {
  // The name goes into the shell command as it stands, so pass a plain program name.
  std::string command = "command -v " + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Pass a null dialog for rows that get no ratio. A median of 8 ms against 10 ms for dialog prints
// x0.80.
void print_start(const std::string& name,
                 const StartFigures& f,
                 const StartFigures* dialog) {
  if (!f.ran) {
    std::printf("  %-10s did not reach a settled first screen\n", name.c_str());
    return;
  }
  std::printf("  %-10s %7.1f ms  %6.1f..%-6.1f", name.c_str(), f.median_ms,
              f.min_ms, f.max_ms);
  // A memory figure of 0 means it was not read, and a dash keeps the columns aligned.
  if (f.hwm_mb > 0) {
    std::printf("  %5.2f MB", f.hwm_mb);
  } else {
    std::printf("  %8s", "-");
  }
  if (dialog != nullptr && dialog->ran) {
    std::printf("   x%.2f start (goal <= 0.80)",
                f.median_ms / dialog->median_ms);
    if (f.hwm_mb > 0 && dialog->hwm_mb > 0) {
      std::printf("   x%.2f memory (goal <= 1.20)", f.hwm_mb / dialog->hwm_mb);
    }
  }
  std::printf("\n");
}

// An idle minute of Test Mode at its first question, the clock sped up.
void idle_test_mode(const std::string& folder) {
  int speed = kIdleSpeed;
  e2e::PtyOptions at;
  at.cwd = folder;
  if (!e2e::have_fake_time()) {
    std::printf("  libfaketime not found: measuring 5 real seconds instead\n");
    speed = 12;  // 5 s stand for a minute
  } else {
    at.env = e2e::fast_clock_env(speed);
  }
  e2e::Pty pty({ZEB_BIN_DIR "/zeb_r"}, at);
  if (!pty.wait_for_text("TEST MODE", 5000)) {
    std::printf("  Test Mode did not start\n");
    return;
  }
  pty.type(" ");
  pty.settle(200);
  // Both counters are read after the question has settled, so that starting and drawing do not
  // count as idling.
  long long cpu_before = cpu_ns(pty.pid());
  long long sleeps_before = sleeps(pty.pid());
  auto end = Clock::now() + std::chrono::milliseconds(60'000 / speed);
  while (Clock::now() < end) {
    // Output is still read while idling, so the program cannot block on a full terminal.
    pty.pump(50);
  }
  double cpu_ms = (cpu_ns(pty.pid()) - cpu_before) / 1e6;
  long long slept = sleeps(pty.pid()) - sleeps_before;
  std::printf(
      "  Test Mode, idle minute (clock x%d): %.2f ms CPU, %.3f ms per idle "
      "second (goal <= 1), %lld wake-ups, %.3f ms per wake-up\n",
      speed, cpu_ms, cpu_ms / 60.0, slept, slept > 0 ? cpu_ms / slept : 0.0);
  pty.press(e2e::Key::kEsc);
  pty.wait_exit(3000);
}

}  // namespace

int main(int argc, char** argv) {
  int starts = argc > 1 ? std::atoi(argv[1]) : 15;
  if (starts < 1) {
    std::fprintf(stderr, "usage: %s [starts]\n", argv[0]);
    return 2;
  }
  const std::string folder = student_folder();
  e2e::PtyOptions at;
  at.cwd = folder;

  std::printf("80x25 pseudo-terminal, TERM=%s, %d starts each\n",
              at.term.c_str(), starts);
  std::printf("start to first full screen: median  min..max   VmHWM\n");
  // Echo does almost nothing, so its time shows what the measuring itself costs. Its memory is not
  // read because it exits at once.
  StartFigures harness =
      measure_start({"harness", {"/bin/echo", "ready"}}, at, starts, false);
  print_start("(harness)", harness, nullptr);

  Subject dialog = {
      "dialog",
      {"dialog", "--menu", "Pick one", "0", "0", "6", "1", "One", "2", "Two",
       "3", "Three", "4", "Four", "5", "Five", "6", "Six"}};
  bool have_dialog = on_path("dialog");
  StartFigures dialog_start;
  if (have_dialog) {
    dialog_start = measure_start(dialog, at, starts, true);
    print_start("dialog", dialog_start, nullptr);
  } else {
    std::printf(
        "  dialog is not installed: no ratios (scripts/setup.sh --bench "
        "installs it)\n");
  }
  for (const char* program :
       {"menu", "zeb_r", "zeb_rt", "zeb_rx", "zeb_rs", "zr_set"}) {
    std::string path = std::string(ZEB_BIN_DIR) + "/" + program;
    // A program that is missing gets its own line and the others are still measured.
    if (access(path.c_str(), X_OK) != 0) {
      std::printf("  %-10s not built\n", program);
      continue;
    }
    StartFigures f = measure_start({program, {path}}, at, starts, true);
    print_start(program, f, have_dialog ? &dialog_start : nullptr);
  }

  std::printf("bytes sent per key:\n");
  double menu_bytes = 0;
  {
    // The logo's five seconds first: on a fast clock where libfaketime is
    // there, else waited out.
    e2e::PtyOptions menu_at = at;
    menu_at.env = e2e::menu_clock_env();
    e2e::Pty pty({ZEB_BIN_DIR "/menu"}, menu_at);
    // The 8 seconds leave room for the logo when it has to be waited out in real time.
    if (pty.wait_for_text("<SPACE BAR> START", 8000)) {
      pty.type(" ");
      if (pty.wait_for_text("STATUS:")) {
        menu_bytes = bytes_per_key(pty, down_then_up(3, 3));
      }
      pty.press(e2e::Key::kEsc);
      pty.wait_exit(3000);
    }
  }
  std::printf("  menu, mark move:          %6.1f\n", menu_bytes);
  if (have_dialog) {
    e2e::Pty pty(dialog.argv, at);
    pty.wait_for_text("Six");
    // Five steps lead from the first of the six entries to the last without running past the end.
    double dialog_bytes = bytes_per_key(pty, down_then_up(5, 2));
    pty.press(e2e::Key::kEsc);
    pty.wait_exit(3000);
    std::printf("  dialog, mark move:        %6.1f\n", dialog_bytes);
    // Without any bytes from dialog there is nothing to divide by, so the ratio is left out.
    if (dialog_bytes > 0) {
      std::printf("  menu / dialog:            x%.2f (goal <= 1.00)\n",
                  menu_bytes / dialog_bytes);
    }
  }
  {
    e2e::Pty pty({ZEB_BIN_DIR "/zeb_r"}, at);
    if (pty.wait_for_text("TEST MODE")) {
      pty.type(" ");
      pty.settle(200);
      std::vector<e2e::Key> answers;
      double total = 0;
      const int count = 5;
      for (int i = 0; i < count; ++i) {
        // The size is taken anew for each answer, so only the redraw that follows the key is
        // added.
        size_t before = pty.output().size();
        pty.type("a");
        pty.pump(1000);
        pty.settle(50);
        total += static_cast<double>(pty.output().size() - before);
      }
      std::printf("  Test Mode, answer key:    %6.1f (a new question each)\n",
                  total / count);
    }
  }
  idle_test_mode(folder);
  // Removed last, because the programs above run with this folder as their working directory.
  fs::remove_all(folder);
  return 0;
}
