// The score file's save where the file system makes it hard: a folder that
// takes no new file, a file that is a link, a file only its owner may read,
// and kills at random moments of the save.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/pty.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr uid_t kNobody = 65534;

const std::string kOld = "Old Name\r\n0754\r\n0754\r\n1\r\n99\r\n" +
                         std::string(10, '3') + std::string(30, '0');
const std::string kCleared =
    "Kim\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0');

struct stat info_of(const std::string& path) {
  struct stat info = {};
  ::lstat(path.c_str(), &info);
  return info;
}

// Every entry of the folder but the ones named.
std::vector<std::string> others_in(const std::string& folder,
                                   const std::vector<std::string>& known) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    bool is_known = false;
    for (const std::string& k : known) {
      is_known = is_known || k == name;
    }
    if (!is_known) {
      found.push_back(name);
    }
  }
  return found;
}

// zr_set clears the score file for "Kim", as a student would.
void clear_for_kim(const std::string& folder,
                   const std::vector<std::string>& prefix) {
  e2e::PtyOptions options;
  options.cwd = folder;
  options.prefix = prefix;
  e2e::Pty pty({e2e::bin_dir() + "/zr_set"}, options);
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  pty.type("y");
  ASSERT_TRUE(pty.wait_for_text("Enter Student Name:")) << pty.dump();
  pty.type("Kim");
  pty.press(e2e::Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
}

// A class folder a teacher prepared: the student may write the score file
// but make no file beside it. The file is rewritten in place.
TEST(SaveOnTerminal, ReadOnlyFolderWithWritableFile) {
  TempDir dir;
  dir.write("sr_zeb.dat", kOld);
  const std::string file = dir.path() + "/sr_zeb.dat";
  std::vector<std::string> prefix;
  if (::geteuid() == 0) {
    // Root writes anywhere: the program runs as nobody, the folder stays
    // root's.
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ::chmod(dir.path().c_str(), 0755);
    prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  } else {
    ::chmod(dir.path().c_str(), 0555);
  }
  ino_t before = info_of(file).st_ino;
  clear_for_kim(dir.path(), prefix);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.read("sr_zeb.dat"), kCleared);
  EXPECT_EQ(info_of(file).st_ino, before) << "the same file, written in place";
  EXPECT_EQ(others_in(dir.path(), {"sr_zeb.dat"}), std::vector<std::string>{});
}

// A shared folder with the sticky bit: the student may make files there
// but not replace the teacher's score file, which all may write. The new
// file is made and dropped, and the old one rewritten in place.
TEST(SaveOnTerminal, StickyFolderWithSomebodyElsesFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs two users: runs the program as nobody";
  }
  TempDir dir;
  dir.write("sr_zeb.dat", kOld);
  const std::string file = dir.path() + "/sr_zeb.dat";
  ::chmod(file.c_str(), 0666);
  ::chmod(dir.path().c_str(), 01777);
  ino_t before = info_of(file).st_ino;
  clear_for_kim(dir.path(), {"setpriv", "--reuid=65534", "--regid=65534",
                             "--clear-groups"});
  EXPECT_EQ(dir.read("sr_zeb.dat"), kCleared);
  EXPECT_EQ(info_of(file).st_ino, before);
  EXPECT_EQ(info_of(file).st_uid, 0u);
  EXPECT_EQ(others_in(dir.path(), {"sr_zeb.dat"}), std::vector<std::string>{});
}

// The score file is a link into a folder of the student's own: the link
// stays and its target gets the new content, its mode kept.
TEST(SaveOnTerminal, SymlinkedFileWritesTheTarget) {
  TempDir dir;
  fs::create_directory(dir.path() + "/store");
  dir.write("store/real.dat", kOld);
  ::chmod((dir.path() + "/store/real.dat").c_str(), 0640);
  fs::create_symlink("store/real.dat", dir.path() + "/sr_zeb.dat");
  clear_for_kim(dir.path(), {});
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/sr_zeb.dat"));
  EXPECT_EQ(fs::read_symlink(dir.path() + "/sr_zeb.dat"), "store/real.dat");
  EXPECT_EQ(dir.read("store/real.dat"), kCleared);
  EXPECT_EQ(info_of(dir.path() + "/store/real.dat").st_mode & 07777, 0640u);
  EXPECT_EQ(others_in(dir.path() + "/store", {"real.dat"}),
            std::vector<std::string>{});
}

TEST(SaveOnTerminal, OwnerOnlyModeIsKept) {
  TempDir dir;
  dir.write("sr_zeb.dat", kOld);
  const std::string file = dir.path() + "/sr_zeb.dat";
  ::chmod(file.c_str(), 0600);
  clear_for_kim(dir.path(), {});
  EXPECT_EQ(dir.read("sr_zeb.dat"), kCleared);
  EXPECT_EQ(info_of(file).st_mode & 07777, 0600u);
}

TEST(SaveOnTerminal, OwnerAndGroupAreKept) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may keep a file of another user's";
  }
  TempDir dir;
  dir.write("sr_zeb.dat", kOld);
  const std::string file = dir.path() + "/sr_zeb.dat";
  ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
  ::chmod(file.c_str(), 0640);
  clear_for_kim(dir.path(), {});
  EXPECT_EQ(dir.read("sr_zeb.dat"), kCleared);
  struct stat info = info_of(file);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// ---- Kills aimed at the save

// What the save loop writes in turn.
const std::string kFirst =
    "First\r\n1200\r\n1200\r\n1\r\n99\r\n" + std::string(40, '1');
const std::string kSecond =
    "Second Sitting\r\n0754\r\n0754\r\n1\r\n99\r\n" + std::string(40, '2');

std::string save_loop() {
  return e2e::test_bin_dir() + "/zeb_save_loop";
}

// Starts the save loop with its output on a pipe; the pid, or -1.
pid_t start_loop(const std::vector<std::string>& args, int* out) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<std::string> all = {save_loop()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) !=
      0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  *out = fds[0];
  return pid;
}

// Runs the loop with args to its end; what it printed, or "" on a failure.
std::string run_loop(const std::vector<std::string>& args) {
  int out = -1;
  pid_t pid = start_loop(args, &out);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(out);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return "";
  }
  return text.empty() ? "done" : text;
}

std::vector<std::string> leftovers(const TempDir& dir) {
  return others_in(dir.path(), {"sr_zeb.dat"});
}

TEST(SaveKills, FileIsAlwaysOldOrNewAndTheNextSaveTidiesUp) {
  constexpr int kKills = 200;
  TempDir dir;
  dir.write("sr_zeb.dat", kFirst);
  // What one save takes here sets the spread of the kill moments, so that
  // they fall all through the save.
  constexpr int kTimedSaves = 40;
  std::string timed = run_loop({"time", std::to_string(kTimedSaves)});
  ASSERT_FALSE(timed.empty());
  double save_ms = std::atof(timed.c_str()) / kTimedSaves;
  int spread_us = static_cast<int>(save_ms * 3000) + 100;

  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delay_us(0, spread_us);
  int left_temp = 0, was_first = 0, was_second = 0;
  auto start = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    int out = -1;
    pid_t pid = start_loop({}, &out);
    ASSERT_GT(pid, 0);
    // The loop says it starts saving; then the kill comes at a random
    // moment of the saves.
    pollfd ready = {out, POLLIN, 0};
    char byte;
    ASSERT_EQ(::poll(&ready, 1, 5000), 1);
    ASSERT_EQ(::read(out, &byte, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended on its own: " << status;

    std::string now = dir.read("sr_zeb.dat");
    ASSERT_TRUE(now == kFirst || now == kSecond)
        << "kill " << kill << " left: " << now;
    (now == kFirst ? was_first : was_second) += 1;
    if (!leftovers(dir).empty()) {
      ++left_temp;
      ASSERT_EQ(run_loop({"once"}), "done");
      EXPECT_EQ(leftovers(dir), std::vector<std::string>{})
          << "after the save that followed kill " << kill;
      EXPECT_EQ(dir.read("sr_zeb.dat"), kFirst);
    }
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "[ figures  ] one save " << save_ms << " ms; " << kKills
            << " kills in " << took.count() << " s: " << was_first
            << " left the first record, " << was_second
            << " the second, never anything else; " << left_temp
            << " left a temporary file, each removed by the next save\n";
  // The kills did land inside saves, not only between them.
  EXPECT_GT(left_temp, 0);
  EXPECT_GT(was_first, 0);
  EXPECT_GT(was_second, 0);
}

}  // namespace
