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
#include <fstream>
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
// A record that holds no answer: clearing it keeps no copy in history/.
const std::string kOldUnanswered =
    "Old Name\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0');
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

// zr_set clears the score file for "Kim", as a student would, and ends
// with `status`.
void clear_for_kim(const std::string& folder,
                   const std::vector<std::string>& prefix,
                   int status = 157) {
  e2e::PtyOptions options;
  options.cwd = folder;
  options.prefix = prefix;
  e2e::Pty pty({e2e::bin_dir() + "/zr_set"}, options);
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  pty.type("y");
  ASSERT_TRUE(pty.wait_for_text("Enter Student Name:")) << pty.dump();
  pty.type("Kim");
  pty.press(e2e::Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), status) << pty.dump();
}

// Makes the folder one the program may not add to, as nobody where the test
// runs as root; gives the prefix that runs the program so.
std::vector<std::string> read_only_folder(const TempDir& dir,
                                          const std::string& file) {
  if (::geteuid() != 0) {
    ::chmod(dir.path().c_str(), 0555);
    return {};
  }
  // Root writes anywhere: the program runs as nobody, the folder stays
  // root's.
  EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
  ::chmod(dir.path().c_str(), 0755);
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

// A class folder a teacher prepared: the student may write the score file
// but make no file beside it. The file is rewritten in place.
TEST(SaveOnTerminal, ReadOnlyFolderWithWritableFile) {
  TempDir dir;
  dir.write("sr_zeb.dat", kOldUnanswered);
  const std::string file = dir.path() + "/sr_zeb.dat";
  std::vector<std::string> prefix = read_only_folder(dir, file);
  ino_t before = info_of(file).st_ino;
  clear_for_kim(dir.path(), prefix);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.read("sr_zeb.dat"), kCleared);
  EXPECT_EQ(info_of(file).st_ino, before) << "the same file, written in place";
  EXPECT_EQ(others_in(dir.path(), {"sr_zeb.dat"}), std::vector<std::string>{});
}

// The same folder with a finished attempt in the file: its copy cannot be
// kept in history/, so the file is not cleared.
TEST(SaveOnTerminal, ReadOnlyFolderKeepsAnAnsweredFile) {
  TempDir dir;
  dir.write("sr_zeb.dat", kOld);
  const std::string file = dir.path() + "/sr_zeb.dat";
  std::vector<std::string> prefix = read_only_folder(dir, file);
  clear_for_kim(dir.path(), prefix, 99);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld);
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
  // The attempt it held is kept in history/, which the student may make.
  EXPECT_EQ(others_in(dir.path(), {"sr_zeb.dat"}),
            std::vector<std::string>{"history"});
  std::vector<std::string> kept = others_in(dir.path() + "/history", {});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(dir.read("history/" + kept[0]), kOld);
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

// Root runs Clear Score File in a student's folder (nobody's) in which the
// student has made links: to a file only root may read, to a name in
// root's folder, or a history folder that leads there. No link of the
// student's that leads to root's files is followed, a history link never:
// the clear stops with the FATAL of its first file and nothing is read,
// copied or written.
struct StudentLinks {
  const char* name;
  void (*make)(const std::string& student);
};

void PrintTo(const StudentLinks& c, std::ostream* out) {
  *out << c.name;
}

// A link of nobody's.
void nobodys_link(const std::string& to, const std::string& name) {
  fs::create_symlink(to, name);
  ASSERT_EQ(::lchown(name.c_str(), kNobody, kNobody), 0);
}

void student_file(const std::string& student) {
  const std::string file = student + "/sr_zeb.dat";
  std::ofstream(file, std::ios::binary) << kOld;
  ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
}

class LinksOfAStudent : public testing::TestWithParam<StudentLinks> {};

TEST_P(LinksOfAStudent, AreNotFollowedByRoot) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root and another user (nobody) who owns the links";
  }
  TempDir dir;
  // Root's folder, only root may enter it, with a file only root may read.
  fs::create_directory(dir.path() + "/root-only");
  ::chmod((dir.path() + "/root-only").c_str(), 0700);
  dir.write("root-only/secret.dat", kOld);
  ::chmod((dir.path() + "/root-only/secret.dat").c_str(), 0600);
  const std::string student = dir.path() + "/student";
  fs::create_directory(student);
  ASSERT_EQ(::chown(student.c_str(), kNobody, kNobody), 0);
  GetParam().make(student);
  std::vector<std::string> before = others_in(student, {});

  e2e::PtyOptions options;
  options.cwd = student;
  e2e::Pty pty({e2e::bin_dir() + "/zr_set"}, options);
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  pty.type("yKim");
  pty.press(e2e::Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  EXPECT_EQ(pty.row_text(0).rfind("ERROR : can't open file SAVE_HISTORY", 0),
            0u)
      << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  EXPECT_EQ(dir.read("root-only/secret.dat"), kOld);
  EXPECT_EQ(others_in(dir.path() + "/root-only", {}),
            std::vector<std::string>{"secret.dat"});
  EXPECT_EQ(others_in(student, {}), before) << "nothing made or removed";
  if (fs::is_regular_file(fs::symlink_status(student + "/sr_zeb.dat"))) {
    EXPECT_EQ(dir.read("student/sr_zeb.dat"), kOld);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AsRoot,
    LinksOfAStudent,
    testing::Values(StudentLinks{"score_file_to_a_root_only_file",
                                 [](const std::string& student) {
                                   nobodys_link("../root-only/secret.dat",
                                                student + "/sr_zeb.dat");
                                 }},
                    StudentLinks{"score_file_to_a_new_name_in_roots_folder",
                                 [](const std::string& student) {
                                   nobodys_link("../root-only/new.dat",
                                                student + "/sr_zeb.dat");
                                 }},
                    StudentLinks{"score_file_through_a_linked_folder",
                                 [](const std::string& student) {
                                   nobodys_link("../root-only",
                                                student + "/store");
                                   nobodys_link("store/secret.dat",
                                                student + "/sr_zeb.dat");
                                 }},
                    StudentLinks{"history_to_roots_folder",
                                 [](const std::string& student) {
                                   student_file(student);
                                   nobodys_link("../root-only",
                                                student + "/history");
                                 }},
                    StudentLinks{"history_link_of_roots_own",
                                 [](const std::string& student) {
                                   student_file(student);
                                   fs::create_symlink("../root-only",
                                                      student + "/history");
                                 }}),
    [](const testing::TestParamInfo<StudentLinks>& info) {
      return std::string(info.param.name);
    });

// A save cut by the file-size limit (SIGXFSZ): the write fails, the file
// stays whole, no temporary file is left, and the program says so and gives
// the terminal back. With an attempt in the file it is its copy for
// history/ that the limit cuts.
struct LimitCase {
  const char* name;
  const std::string* record;
  const char* listing;
  std::vector<std::string> entries;  // in the folder afterwards
};

void PrintTo(const LimitCase& limit, std::ostream* out) {
  *out << limit.name;
}

class FileSizeLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(FileSizeLimit, LeavesTheFileWholeAndNoTemporaryFile) {
  TempDir dir;
  dir.write("sr_zeb.dat", *GetParam().record);
  e2e::PtyOptions options;
  options.cwd = dir.path();
  options.prefix = {"prlimit", "--fsize=20"};
  e2e::Pty pty({e2e::bin_dir() + "/zr_set"}, options);
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  pty.type("yKim");
  pty.press(e2e::Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  EXPECT_TRUE(pty.contains(GetParam().listing)) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  EXPECT_EQ(dir.read("sr_zeb.dat"), *GetParam().record);
  EXPECT_EQ(others_in(dir.path(), {"sr_zeb.dat"}), GetParam().entries);
  if (fs::is_directory(dir.path() + "/history")) {
    EXPECT_EQ(others_in(dir.path() + "/history", {}),
              std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saves,
    FileSizeLimit,
    testing::Values(LimitCase{"score_file",
                              &kOldUnanswered,
                              "ERROR : I/O error WRITE_SCORES",
                              {}},
                    LimitCase{"history_copy",
                              &kOld,
                              "ERROR : I/O error SAVE_HISTORY",
                              {"history"}}),
    [](const testing::TestParamInfo<LimitCase>& info) {
      return std::string(info.param.name);
    });

// A score file with a second name (a hard link, a teacher's view of the
// class, say): the clear writes the one file, and both names hold it.
TEST(SaveOnTerminal, HardLinkedFileKeepsBothNames) {
  TempDir dir;
  dir.write("sr_zeb.dat", kOldUnanswered);
  const std::string file = dir.path() + "/sr_zeb.dat";
  fs::create_directory(dir.path() + "/class");
  ASSERT_EQ(::link(file.c_str(), (dir.path() + "/class/kim.dat").c_str()), 0);
  ino_t before = info_of(file).st_ino;
  clear_for_kim(dir.path(), {});
  EXPECT_EQ(dir.read("sr_zeb.dat"), kCleared);
  EXPECT_EQ(dir.read("class/kim.dat"), kCleared);
  EXPECT_EQ(info_of(file).st_ino, before);
  EXPECT_EQ(info_of(file).st_nlink, 2u);
}

// ---- Kills aimed at the save

// What the save loop writes in turn.
const std::string kFirst =
    "First\r\n1200\r\n1200\r\n1\r\n99\r\n" + std::string(40, '1');
const std::string kSecond =
    "Second Sitting\r\n0754\r\n0754\r\n1\r\n99\r\n" + std::string(40, '2');

// Runs the save loop, under prefix (setpriv and its options, or nothing).
std::vector<std::string> loop_argv(const std::vector<std::string>& prefix,
                                   const std::vector<std::string>& args) {
  std::vector<std::string> argv = prefix;
  argv.push_back(e2e::test_bin_dir() + "/zeb_save_loop");
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// Starts argv (searched in PATH) with its output on a pipe; the pid, or -1.
pid_t start(std::vector<std::string> argv, int* out) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<char*> args;
  for (std::string& a : argv) {
    args.push_back(a.data());
  }
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) !=
      0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  *out = fds[0];
  return pid;
}

// Runs argv to its end; what it printed ("done" for nothing), or "" when it
// failed.
std::string run(const std::vector<std::string>& argv) {
  int out = -1;
  pid_t pid = start(argv, &out);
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

// The text is `record`, or `record` followed by the end of the longer
// `other` (what a kill leaves between a write in place and the cut).
bool starts_as(const std::string& text,
               const std::string& record,
               const std::string& other) {
  if (text == record) {
    return true;
  }
  return other.size() > record.size() && text.size() == other.size() &&
         text.compare(0, record.size(), record) == 0 &&
         text.compare(record.size(), std::string::npos, other, record.size()) ==
             0;
}

struct KillTally {
  double save_ms = 0;
  double seconds = 0;
  int first = 0, second = 0;
  int tail = 0;       // a record with the end of the other after it
  int left_temp = 0;  // kills that left a temporary file
};

std::ostream& operator<<(std::ostream& out, const KillTally& t) {
  return out << "one save " << t.save_ms << " ms; kills in " << t.seconds
             << " s: " << t.first << " left the first record, " << t.second
             << " the second (" << t.tail
             << " of all with the longer one's end after the answers), "
             << t.left_temp
             << " left a temporary file, each removed by the next save";
}

// Kills the save loop `kills` times at random moments of its saves. After
// each kill the file must read as one of the two records, and a temporary
// file left behind must be gone after the next save.
void kill_saves(const TempDir& dir,
                const std::vector<std::string>& prefix,
                int kills,
                KillTally& tally) {
  // What one save takes here sets the spread of the kill moments, so that
  // they fall all through the save.
  constexpr int kTimedSaves = 40;
  std::string timed = run(loop_argv(prefix, {"time", "40"}));
  ASSERT_FALSE(timed.empty());
  tally.save_ms = std::atof(timed.c_str()) / kTimedSaves;
  int spread_us = static_cast<int>(tally.save_ms * 3000) + 100;
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delay_us(0, spread_us);
  auto started = std::chrono::steady_clock::now();
  for (int kill = 0; kill < kills; ++kill) {
    int out = -1;
    pid_t pid = start(loop_argv(prefix, {}), &out);
    ASSERT_GT(pid, 0);
    // The loop says it starts saving; the kill comes at a random moment.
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
    // Rewritten in place, a shorter record is cut to size after its one
    // write; a kill in between leaves the end of the longer one after the
    // fortieth answer, which every reader ignores.
    bool first = starts_as(now, kFirst, kSecond);
    bool second = starts_as(now, kSecond, kFirst);
    ASSERT_TRUE(first || second) << "kill " << kill << " left: " << now;
    ++(first ? tally.first : tally.second);
    if (now != kFirst && now != kSecond) {
      ++tally.tail;
    }
    if (!leftovers(dir).empty()) {
      ++tally.left_temp;
      ASSERT_EQ(run(loop_argv(prefix, {"once"})), "done");
      EXPECT_EQ(leftovers(dir), std::vector<std::string>{})
          << "after the save that followed kill " << kill;
      EXPECT_EQ(dir.read("sr_zeb.dat"), kFirst);
    }
  }
  std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - started;
  tally.seconds = took.count();
  // The kills did land inside the saves, and both records were written.
  EXPECT_GT(tally.first, 0);
  EXPECT_GT(tally.second, 0);
}

TEST(SaveKills, TemporaryFileAndRename) {
  TempDir dir;
  dir.write("sr_zeb.dat", kFirst);
  KillTally tally;
  kill_saves(dir, {}, 200, tally);
  std::cout << "[ figures  ] 200 kills, temporary file and rename: " << tally
            << "\n";
  EXPECT_EQ(tally.tail, 0) << "a rename leaves nothing of the old file";
  EXPECT_GT(tally.left_temp, 0) << "no kill came before the rename";
}

// The same in a folder that takes no new file: the file is rewritten in
// place.
TEST(SaveKills, InPlaceInAReadOnlyFolder) {
  TempDir dir;
  dir.write("sr_zeb.dat", kFirst);
  const std::string file = dir.path() + "/sr_zeb.dat";
  std::vector<std::string> prefix;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ::chmod(dir.path().c_str(), 0755);
    prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  } else {
    ::chmod(dir.path().c_str(), 0555);
  }
  KillTally tally;
  kill_saves(dir, prefix, 100, tally);
  ::chmod(dir.path().c_str(), 0755);
  std::cout << "[ figures  ] 100 kills, in place: " << tally << "\n";
  EXPECT_EQ(tally.left_temp, 0);
}

}  // namespace
