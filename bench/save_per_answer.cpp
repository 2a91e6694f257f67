// Prints what saving the score file after every answer costs: the time of
// one WRITE_SCORES (rename of a synced temporary file) in the folder given,
// and the time per answer of a whole in-process Test Mode sitting of forty
// answers, which includes those saves.
//
//   save_per_answer [folder] [saves]   (default: a fresh folder in the
//                                        current one, 500 saves)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "test_mode/zeb_r.h"
#include "windows/keys.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kDataFiles[] = {"zeb_r.hlp",  "zebr01.dat", "zebr02.dat",
                                      "zebr03.dat", "zebr04.dat", "zebr01.p1",
                                      "zebr02.p1",  "zebr03.p1",  "zebr04.p1"};

double micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

void print_saves(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  double sum = 0;
  for (double u : us) {
    sum += u;
  }
  std::printf(
      "WRITE_SCORES, %zu saves: median %.1f us, mean %.1f us, "
      "95th percentile %.1f us, max %.1f us\n",
      us.size(), us[us.size() / 2], sum / us.size(), us[us.size() * 95 / 100],
      us.back());
}

// One sitting: the instructions page, forty answers (Space, Enter takes the
// first choice), the end-of-test box left with Esc.
double sitting_micros() {
  ScoreRecord fresh = cleared_record("Bench Student\n");
  WRITE_SCORES(fresh);
  platform::MemoryBackend screen;
  screen.key(keys::kSpace);
  for (int i = 0; i < 40; ++i) {
    screen.key(keys::kSpace).key(keys::kEnter);
  }
  screen.key(keys::kEsc);
  auto start = Clock::now();
  int code = platform::run_to_exit(test_mode::run);
  auto took = Clock::now() - start;
  if (code != -99) {
    std::fprintf(stderr, "the sitting ended with %d\n", code);
    std::exit(1);
  }
  return micros(took);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder = argc > 1 ? fs::path(argv[1])
                             : fs::current_path() /
                                   ("save-bench-" + std::to_string(getpid()));
  int saves = argc > 2 ? std::atoi(argv[2]) : 500;
  bool made = !fs::exists(folder);
  fs::create_directories(folder);
  for (const char* name : kDataFiles) {
    fs::copy_file(fs::path(ZEB_DATA_DIR) / name, folder / name,
                  fs::copy_options::overwrite_existing);
  }
  fs::current_path(folder);
  std::printf("folder %s\n", folder.c_str());

  platform::MemoryBackend backend;
  ScoreRecord record = cleared_record("Bench Student\n");
  std::vector<double> us;
  for (int i = 0; i < saves; ++i) {
    record.answers[i % kQuestionCount] = static_cast<int16_t>(1 + i % 4);
    auto start = Clock::now();
    WRITE_SCORES(record);
    us.push_back(micros(Clock::now() - start));
  }
  print_saves(us);

  std::vector<double> sittings;
  for (int i = 0; i < 5; ++i) {
    sittings.push_back(sitting_micros() / 40);
  }
  std::sort(sittings.begin(), sittings.end());
  std::printf(
      "Test Mode in-process, 40 answers with a save each: median "
      "%.1f us per answer (5 sittings)\n",
      sittings[sittings.size() / 2]);

  fs::current_path(folder.parent_path());
  if (made) {
    fs::remove_all(folder);
  }
  return 0;
}
