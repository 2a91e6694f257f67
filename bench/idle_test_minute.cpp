// Prints the processor time that zeb_r uses in one idle minute of test. The
// program runs on a pseudo-terminal under libfaketime, its clock sped up, so
// that a faked minute of polls passes in a second or two of real time:
//
//   idle_test_minute [speed]   (default 60; 1 runs a real minute)
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <poll.h>

namespace {

constexpr char kFakeTimeLibrary[] =
    "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
constexpr const char* kDataFiles[] = {
    "zeb_r.hlp", "zebr01.dat", "zebr02.dat", "zebr03.dat", "zebr04.dat",
    "zebr01.p1", "zebr02.p1",  "zebr03.p1",  "zebr04.p1",  "sr_zeb.dat"};

// Reads and drops the program's output for the time given, so that it never
// blocks on a full terminal.
void drain(int master, int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  char buffer[65536];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    end - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) {
      return;
    }
    pollfd fd = {master, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) > 0 &&
        read(master, buffer, sizeof buffer) <= 0) {
      return;  // the program has gone
    }
  }
}

// Processor time of the process in nanoseconds (schedstat's first field).
long long cpu_ns(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return ns;
}

// How often the process has gone to sleep of its own accord.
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

std::string make_folder() {
  char pattern[] = "/tmp/zeb-bench-XXXXXX";
  std::string dir = mkdtemp(pattern);
  for (const char* name : kDataFiles) {
    std::filesystem::copy_file(std::string(ZEB_DATA_DIR) + "/" + name,
                               dir + "/" + name);
  }
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  int speed = argc > 1 ? std::atoi(argv[1]) : 60;
  if (speed < 1) {
    std::fprintf(stderr, "usage: %s [speed]\n", argv[0]);
    return 2;
  }
  const std::string dir = make_folder();
  const std::string program = std::string(ZEB_BIN_DIR) + "/zeb_r";

  winsize size = {25, 80, 0, 0};
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("forkpty");
    return 1;
  }
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) {
      _exit(126);
    }
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (speed > 1) {
      setenv("LD_PRELOAD", kFakeTimeLibrary, 1);
      setenv("FAKETIME", ("+0 x" + std::to_string(speed)).c_str(), 1);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  drain(master, 1000);
  // Past the instructions page; the clock starts with the first question.
  if (write(master, " ", 1) != 1) {
    std::perror("write");
  }
  drain(master, 500);
  long long cpu_before = cpu_ns(pid);
  long long sleeps_before = sleeps(pid);
  drain(master, 60'000 / speed);
  long long cpu_used = cpu_ns(pid) - cpu_before;
  long long slept = sleeps(pid) - sleeps_before;

  if (write(master, "\x1b", 1) != 1) {
    std::perror("write");
  }
  drain(master, 1000);
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  std::ifstream scores(dir + "/sr_zeb.dat");
  std::string name, left;
  std::getline(scores, name);
  std::getline(scores, left);
  std::filesystem::remove_all(dir);

  std::printf("zeb_r idle minute (clock x%d)\n", speed);
  std::printf("  CPU time:           %.3f ms\n", cpu_used / 1e6);
  std::printf("  wake-ups:           %lld\n", slept);
  std::printf("  per wake-up:        %.3f ms\n",
              slept > 0 ? cpu_used / 1e6 / slept : 0.0);
  std::printf("  seconds left after: %s (from 2100)\n", left.c_str());
  std::printf("  exit status:        %d\n",
              WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
