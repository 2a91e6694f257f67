// Prints how long zeb_report takes over a generated class: student folders
// with a score file and the key file each (and with --history one kept
// attempt each), in a temporary folder that is removed afterwards. The goals
// are under 2 s for 10,000 folders and under 3 s for 100,000; the HTML page
// of 10,000 attempts is rendered in under 2 s and opened by headless
// Chromium in under 2 s (timed beside an empty page).
//
//   zeb_report_bench [FOLDERS] [--once] [--tool PATH]
//
// FOLDERS defaults to 10000. --once times the plain table and the history
// table once each instead of every format best of 3 (for a large class, or
// a slow build). --tool times another zeb_report binary (an older build, to
// compare).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A finished test with answers drawn at random, so that the scores spread.
std::string score_file(int student, std::mt19937& random) {
  std::uniform_int_distribution<int> code(0, 9);
  std::string answers;
  for (int q = 0; q < 40; ++q) {
    int c = code(random);
    answers += static_cast<char>('0' + (c <= 4 ? c : c == 9 ? 9 : 1 + c % 4));
  }
  char head[96];
  std::snprintf(head, sizeof head,
                "Student %05d\r\n0%03d\r\n0%03d\r\n4\r\n99\r\n", student,
                student % 1000, student % 1000);
  return head + answers;
}

// Runs the program with its output (and with `quiet` its messages) to
// /dev/null; the wall time in seconds.
double time_run(const std::vector<std::string>& args,
                int& status,
                bool quiet = false) {
  std::vector<char*> argv;
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    if (quiet) {
      dup2(null, 2);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  waitpid(pid, &status, 0);
  auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(end - start).count();
}

// The time headless Chromium takes to open, lay out and draw a page (a
// screenshot), best of 3; negative when there is no Chromium.
double browser_open(const fs::path& page, const fs::path& work) {
  const char* browser = "/usr/bin/chromium";
  if (access(browser, X_OK) != 0) {
    return -1;
  }
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> args = {
        browser,
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--user-data-dir=" +
            (work / ("profile" + std::to_string(round))).string(),
        "--window-size=1200,1600",
        "--screenshot=" + (work / "shot.png").string(),
        "file://" + page.string()};
    if (geteuid() == 0) {
      args.push_back("--no-sandbox");  // the sandbox cannot start as root
    }
    int status = 0;
    best = std::min(best, time_run(args, status, true));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  int count = 10000;
  bool once = false;
  std::string tool = std::string(ZEB_BIN_DIR) + "/zeb_report";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--once") {
      once = true;
    } else if (arg == "--tool" && i + 1 < argc) {
      tool = argv[++i];
    } else {
      count = std::atoi(argv[i]);
    }
  }
  if (count <= 0) {
    std::fprintf(stderr,
                 "usage: zeb_report_bench [FOLDERS] [--once] "
                 "[--tool PATH]\n");
    return 2;
  }
  const std::string key = read_file(std::string(ZEB_DATA_DIR) + "/zr_zeb.dat");
  char pattern[] = "/tmp/zeb-report-bench-XXXXXX";
  fs::path top = mkdtemp(pattern);
  fs::path class_dir = top / "class";
  std::mt19937 random(16);
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "s%06d", i);
    fs::path folder = class_dir / name;
    fs::create_directories(folder / "history");
    write_file(folder / "zr_zeb.dat", key);
    write_file(folder / "sr_zeb.dat", score_file(i, random));
    write_file(folder / "history" / "2026-01-05T09-00-00.dat",
               score_file(i, random));
  }
  // A first run brings the files into the page cache, as after the copy.
  int status = 0;
  time_run({tool, class_dir.string()}, status);
  std::printf("%s over %d student folders (%s)\n", tool.c_str(), count,
              class_dir.c_str());
  std::vector<std::vector<std::string>> runs = {
      {"--format", "table"},
      {"--format", "csv"},
      {"--format", "json"},
      {"--items", "--format", "table"},
      {"--items", "--format", "csv"},
      {"--history", "--format", "csv"},
      {"--history", "--format", "json"},
      {"--history", "--items", "--format", "json"},
      {"--format", "html"},
      {"--history", "--format", "html"}};
  if (once) {
    runs = {{"--format", "table"}, {"--history", "--format", "table"}};
  }
  const int rounds = once ? 1 : 3;
  for (const auto& options : runs) {
    std::vector<std::string> args = {tool};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(class_dir.string());
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
      best = std::min(best, time_run(args, status));
    }
    std::string shown;
    for (const std::string& option : options) {
      shown += option + " ";
    }
    std::printf("  %-36s %6.3f s (best of %d), exit %d\n", shown.c_str(), best,
                rounds, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  // The page in a browser, beside an empty page: the difference is what
  // the report costs to open.
  if (!once) {
    fs::path page = top / "class.html";
    time_run(
        {tool, "--format", "html", "-o", page.string(), class_dir.string()},
        status);
    fs::path blank = top / "blank.html";
    write_file(blank,
               "<!DOCTYPE html><html lang=\"en\"><title>x</title></html>\n");
    double empty = browser_open(blank, top);
    double report = browser_open(page, top);
    if (report < 0) {
      std::printf("  no /usr/bin/chromium: the page's open time not taken\n");
    } else {
      std::printf(
          "  chromium opens and draws the page (%ld bytes): %.3f s; "
          "an empty page: %.3f s (best of 3)\n",
          static_cast<long>(fs::file_size(page)), report, empty);
    }
  }
  fs::remove_all(top);
  return 0;
}
