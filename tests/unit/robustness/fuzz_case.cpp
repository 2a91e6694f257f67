/*
 * Builds one random case from a seed, runs a program on it and reports what went wrong. run_case
 * lays the files in a temporary folder, sets up an in-memory screen, printer and clock, queues the
 * whole key script, and only then starts the program under an alarm. How the run ended decides
 * which checks follow; the score file and leftover files are looked at after any outcome. The
 * draws share one generator, so their order is part of what a seed means: adding, removing or
 * moving a draw changes the cases that known seeds stand for.
 */
#include "tests/unit/robustness/fuzz_case.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/robustness/key_script.h"
#include "tests/unit/robustness/mutations.h"
#include "tests/unit/robustness/outcome.h"
#include "windows/windows.h"

namespace robustness {
namespace {

// Reads a file on first use and keeps it for the life of the process, as many cases need the same
// ones. The returned reference stays valid when later files are added, because std::map does not
// move its elements.
const std::string& shipped(const std::string& name) {
  static std::map<std::string, std::string> files;
  auto found = files.find(name);
  if (found == files.end()) {
    std::ifstream in(std::string(ZEB_DATA_DIR) + "/" + name, std::ios::binary);
    found =
        files.emplace(name, std::string(std::istreambuf_iterator<char>(in), {}))
            .first;
  }
  return found->second;
}

// Which content files a case breaks: none, one, or each with some chance.
std::vector<bool> files_to_break(Rng& rng, size_t count) {
  std::vector<bool> broken(count, false);
  // Out of 100: 20 cases break nothing, 50 break exactly one file, and 30 give each file a 30
  // percent chance, which may still break none. The test for an empty list also keeps below() from
  // being called with 0.
  int mode = rng.below(100);
  if (mode < 20 || count == 0) {
    return broken;
  }
  if (mode < 70) {
    broken[static_cast<size_t>(rng.below(static_cast<int>(count)))] = true;
    return broken;
  }
  for (size_t i = 0; i < count; ++i) {
    broken[i] = rng.percent(30);
  }
  return broken;
}

// Of 100 cases, 45 get a plausible file, 40 an odd one and 15 a mutation of the shipped one.
FilePlan score_plan(Rng& rng) {
  int kind = rng.below(100);
  if (kind < 45) {
    return plausible_score_file(rng);
  }
  if (kind < 85) {
    return odd_score_file(rng);
  }
  return mutate_content(rng, shipped(kScoreFileName), 0);
}

// The menu's children: each may rewrite or remove the score file, end in
// any way, or not start at all.
platform::ProgramResult fake_child(Rng& rng,
                                   const testing_support::TempDir& dir,
                                   int& start_error,
                                   Tally& tally) {
  static const std::vector<int> kErrors = {ENOENT, EACCES,  ENOEXEC, ENOMEM,
                                           E2BIG,  ETXTBSY, 0,       200};
  // Repeated entries are weights: 157 is drawn three times in nine.
  static const std::vector<int> kStatuses = {157, 157, 157, 99, 0,
                                             168, 179, 1,   255};
  static const std::vector<int> kSignals = {SIGSEGV, SIGKILL, SIGTERM, SIGHUP};
  ++tally.children;
  platform::ProgramResult result;
  // A child that does not start leaves the score file alone. Its error also goes out through
  // start_error, so that check_listing can later compare the program's listing with it.
  if (rng.percent(6)) {
    result.error = rng.pick(kErrors);
    start_error = result.error;
    return result;
  }
  result.started = true;
  // Of 100 children that start, 35 leave a plausible score file, 20 an odd one, 5 remove it and 40
  // do not touch it.
  int work = rng.below(100);
  if (work < 35) {
    lay_down(dir, kScoreFileName, plausible_score_file(rng));
  } else if (work < 55) {
    lay_down(dir, kScoreFileName, odd_score_file(rng));
  } else if (work < 60) {
    lay_down(dir, kScoreFileName, FilePlan{FilePlan::Kind::kMissing, "", ""});
  }
  result.exit_status = rng.pick(kStatuses);
  if (rng.percent(5)) {
    result.signal = rng.pick(kSignals);
  }
  return result;
}

std::string menu_dir(Rng& rng) {
  static const std::vector<std::string> kOdd = {"", "relative/bin", "/",
                                                "/opt/zeb/bin/"};
  return rng.percent(90) ? std::string("/opt/zeb/bin") : rng.pick(kOdd);
}

// The display, printer and clock of the case: mostly as usual.
struct Machine {
  // These defaults are the usual machine; random_machine replaces each of the three values
  // independently.
  int mode = 3;
  int printer = 144;
  int64_t clock_ms = 1'000'000'000'000;
  std::string what;
};

Machine random_machine(Rng& rng) {
  static const std::vector<int> kModes = {7, 2, 0, 1, 4, -1};
  static const std::vector<int> kPrinters = {0, 16, 128, 145, 255};
  static const std::vector<int64_t> kClocks = {
      0, 999, -1, -5000, -1'000'000'000'000, 4'000'000'000'000'000};
  Machine machine;
  if (rng.percent(5)) {
    machine.mode = rng.pick(kModes);
  }
  if (rng.percent(30)) {
    // Mostly a value from the list, otherwise any byte from 0 to 255.
    machine.printer = rng.percent(70) ? rng.pick(kPrinters) : rng.below(256);
  }
  if (rng.percent(20)) {
    machine.clock_ms = rng.pick(kClocks);
  }
  machine.what = "mode " + std::to_string(machine.mode) + ", printer " +
                 std::to_string(machine.printer) + ", clock " +
                 std::to_string(machine.clock_ms);
  return machine;
}

// In any other mode, check_listing accepts ERR_VIDEO_MODE as the display's doing.
bool text_mode(int mode) {
  return mode == 2 || mode == 3 || mode == 7;
}

// The codes from 128 up follow the shell's convention for a signal: SIGHUP is 1, so it gives 129,
// and SIGTERM is 15, so it gives 143.
bool is_known_exit(int code) {
  switch (code) {
    case EXIT_NORMAL:
    case EXIT_FATAL:
    case EXIT_TITLE_ESC:
    case EXIT_ENTRY_ESC:
    case 128 + SIGHUP:
    case 128 + SIGINT:
    case 128 + SIGQUIT:
    case 128 + SIGTERM:
      return true;
    default:
      return false;
  }
}

// Temporary files that WRITE_SCORES left behind.
std::string leftovers(const testing_support::TempDir& dir) {
  std::string found;
  // The dot keeps the score file itself from matching; only longer names that start with its name
  // and a dot count.
  const std::string prefix = std::string(kScoreFileName) + ".";
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) {
      found += " " + name;
    }
  }
  return found;
}

// Sorts an exit with EXIT_FATAL into one of three: a FATAL listing, the menu's listing for a child
// that did not start, or a fault. A FATAL listing is tallied by its first line even when its code
// is then reported as a fault.
void check_listing(const ProgramUnderTest& program,
                   const platform::MemoryBackend& screen,
                   int mode,
                   int start_error,
                   Tally& tally,
                   std::vector<std::string>& faults) {
  if (fatal_listing_code(screen.out) >= 0) {
    ++tally.fatal_exits;
    ++tally.fatal_lines[screen.out.substr(0, screen.out.find('\n'))];
    int code = fatal_listing_code(screen.out);
    // Only files, keys and the display come in: any other error is the
    // program's own.
    bool from_display = code == ERR_VIDEO_MODE && !text_mode(mode);
    const std::string line = screen.out.substr(0, screen.out.find('\n'));
    bool from_content = std::find(program.content_fatal_lines.begin(),
                                  program.content_fatal_lines.end(),
                                  line) != program.content_fatal_lines.end();
    if (code != ERR_OPEN && code != ERR_IO && !from_display && !from_content) {
      faults.push_back("FATAL code " + std::to_string(code) +
                       " from input files");
    }
    return;
  }
  // An empty fault text means that the listing matches the last start error. Only programs that
  // start others may end this way.
  if (program.starts_programs &&
      start_error_listing_fault(screen.out, start_error).empty()) {
    ++tally.start_errors;
    return;
  }
  faults.push_back("exit 99 with a listing that is no FATAL listing: " +
                   fatal_listing_fault(screen.out));
}

// A program that loops without waiting for a key never ends on its own: the
// alarm ends the test and names the case.
constexpr unsigned kCaseSeconds = 30;
// Filled before the alarm is set, because a signal handler must not format text: snprintf is not
// async-signal-safe.
char hang_message[160];

// Uses only calls that are allowed in a signal handler. _Exit skips destructors and atexit
// handlers, which could hang or fail in a process interrupted at an arbitrary point.
void on_hang(int) {
  ssize_t ignored = ::write(2, hang_message, std::strlen(hang_message));
  (void)ignored;
  std::_Exit(1);
}

// The message must be complete and the handler installed before alarm() starts the count.
void arm_watchdog(const char* program, uint64_t seed) {
  std::snprintf(hang_message, sizeof hang_message,
                "%s seed %llu: no end after %u seconds\n", program,
                static_cast<unsigned long long>(seed), kCaseSeconds);
  std::signal(SIGALRM, on_hang);
  ::alarm(kCaseSeconds);
}

// Cancels the pending alarm; otherwise it could end the process during the checks that follow,
// with a message blaming a run that had ended.
void disarm_watchdog() {
  ::alarm(0);
}

}  // namespace

void run_case(const ProgramUnderTest& program, uint64_t seed, Tally& tally) {
  Rng rng(seed);
  testing_support::TempDir dir;
  std::string files;
  std::vector<bool> broken = files_to_break(rng, program.content.size());
  for (size_t i = 0; i < program.content.size(); ++i) {
    const std::string& name = program.content[i];
    // A file that is not to be broken is still laid down, with 100 in place of 0 as the last
    // argument. Only broken files are named in the failure text.
    FilePlan plan = mutate_content(rng, shipped(name), broken[i] ? 0 : 100);
    lay_down(dir, name, plan);
    if (broken[i]) {
      files += " " + name + ":" + plan.what + ";";
    }
  }
  FilePlan scores = score_plan(rng);
  lay_down(dir, kScoreFileName, scores);
  files += " " + std::string(kScoreFileName) + ":" + scores.what + ";";

  Machine machine = random_machine(rng);
  platform::MemoryBackend screen;
  screen.mode = machine.mode;
  screen.printer_byte = machine.printer;
  screen.clock_ms = machine.clock_ms;
  // Holds the error of the latest child that failed to start; fake_child overwrites it through the
  // reference.
  int start_error = ENOENT;
  if (program.starts_programs) {
    screen.dir = menu_dir(rng);
    // Runs while the program does and draws from the same generator. The key script is drawn
    // before the run, so the number of children started cannot change it.
    screen.runner = [&](const std::string&) {
      return fake_child(rng, dir, start_error, tally);
    };
  }
  std::vector<ScriptStep> script = random_script(rng, program.useful_keys);
  play(screen, script);

  arm_watchdog(program.name, seed);
  Outcome outcome = run_guarded(program.run);
  disarm_watchdog();
  ++tally.cases;

  // Faults are collected and reported together at the end, so one does not hide another.
  std::vector<std::string> faults;
  switch (outcome.kind) {
    // The keys ran out while the program was still going, which is a proper end for a case; it
    // must not have written any output by then.
    case Outcome::Kind::kScriptEnded:
      ++tally.script_ended;
      if (!screen.out.empty()) {
        faults.push_back("output while still running: " +
                         screen.out.substr(0, 200));
      }
      break;
    case Outcome::Kind::kExit:
      if (!is_known_exit(outcome.code)) {
        faults.push_back("exit code " + std::to_string(outcome.code));
      }
      if (outcome.code == EXIT_FATAL) {
        check_listing(program, screen, machine.mode, start_error, tally,
                      faults);
      } else {
        ++tally.normal_exits;
        if (!screen.out.empty()) {
          faults.push_back("exit " + std::to_string(outcome.code) +
                           " with output: " + screen.out.substr(0, 200));
        }
      }
      break;
    case Outcome::Kind::kReturned:
      faults.push_back("run() returned");
      break;
    case Outcome::Kind::kOtherException:
      faults.push_back("exception: " + outcome.what);
      break;
  }
  std::string score_path = dir.path() + "/" + kScoreFileName;
  if (program.writes_scores && std::filesystem::is_regular_file(score_path)) {
    std::string now = dir.read(kScoreFileName);
    // A file that still equals the planned bytes is skipped, since the case may have laid down a
    // malformed one on purpose. A file that differs, or that exists although none was planned as
    // bytes, is checked.
    if (scores.kind != FilePlan::Kind::kBytes || now != scores.bytes) {
      std::string fault = written_score_fault(now);
      if (!fault.empty()) {
        faults.push_back("written score file: " + fault);
      }
    }
  }
  std::string left = leftovers(dir);
  if (!left.empty()) {
    faults.push_back("left behind:" + left);
  }
  reset_windows();

  for (const std::string& fault : faults) {
    ADD_FAILURE() << program.name << " seed " << seed << ": " << fault << "\n  "
                  << machine.what << "\n  files:" << files
                  << "\n  script: " << describe(script);
  }
}

}  // namespace robustness
