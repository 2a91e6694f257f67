// The preparation run by root (or a teacher) in a folder that a student
// owns: the student's links steer nothing. Only root can give a link to
// another user, so these tests need root; elsewhere they say so and skip.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/unit/launcher/test_folders.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The student: the user nobody of Debian's base system.
constexpr uid_t kStudent = 65534;
constexpr gid_t kStudentGroup = 65534;

class PrepareAsRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "needs root: only root can make a link that another "
                      "user owns";
    }
    ::chmod(dir.path().c_str(), 0755);
    write_test_content(content, "T1");
    write_file(secret, "root's secret");
    ::chmod(secret.c_str(), 0600);
    fs::create_directory(student);
    give_to_student(student);
  }
  static void give_to_student(const std::string& path) {
    ASSERT_EQ(::lchown(path.c_str(), kStudent, kStudentGroup), 0) << path;
  }
  // A link the student made.
  void student_link(const std::string& target, const std::string& link) {
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    give_to_student(link);
  }

  TempDir dir;
  std::string content = dir.path() + "/content";
  std::string student = dir.path() + "/student";
  std::string secret = dir.path() + "/secret";
};

TEST_F(PrepareAsRootTest, ContentLinkToARootFileIsReplaced) {
  student_link(secret, student + "/zebr01.dat");
  student_link(secret, student + "/menu1.hlp");
  Outcome outcome = prepare(content, student);
  ASSERT_TRUE(outcome.ok) << outcome.failure.why;
  EXPECT_EQ(read_file(secret), "root's secret");
  EXPECT_EQ(entry_stat(secret).st_mode & 0777, 0600u);
  for (const char* name : {"zebr01.dat", "menu1.hlp"}) {
    EXPECT_TRUE(is_regular(student + "/" + name)) << name;
    EXPECT_EQ(read_file(student + "/" + name), read_file(content + "/" + name));
  }
}

TEST_F(PrepareAsRootTest, ScoreFileLinkToARootFileIsNotWritten) {
  student_link(secret, student + "/sr_zeb.dat");
  prepare(content, student);
  EXPECT_EQ(read_file(secret), "root's secret");
  EXPECT_TRUE(is_link(student + "/sr_zeb.dat"));
}

TEST_F(PrepareAsRootTest, FolderLinksOfTheStudentToRootsFoldersAreNotFollowed) {
  std::string roots = dir.path() + "/roots";
  fs::create_directory(roots);
  // The student folder itself, and a test folder in it.
  std::string linked_student = dir.path() + "/linked";
  student_link(roots, linked_student);
  Outcome outcome = prepare(content, linked_student);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failure.why, "a link owned by another user, not followed");

  std::string several = dir.path() + "/several";
  write_test_content(several + "/test1", "T1");
  write_test_content(several + "/test2", "T2");
  student_link(roots, student + "/test2");
  outcome = prepare(several, student);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failure.folder, student + "/test2");
  EXPECT_EQ(outcome.failure.why, "a link owned by another user, not followed");
  EXPECT_TRUE(fs::is_empty(roots));
}

TEST_F(PrepareAsRootTest, StudentsLinkToTheirOwnFolderIsFollowed) {
  std::string own = dir.path() + "/own";
  fs::create_directory(own);
  give_to_student(own);
  std::string linked = dir.path() + "/linked";
  student_link(own, linked);
  Outcome outcome = prepare(content, linked);
  ASSERT_TRUE(outcome.ok) << outcome.failure.why;
  EXPECT_EQ(read_file(own + "/sr_zeb.dat"), "New Student T1\r\n");
}

// Runs the preparation as the student, in a child process.
bool prepare_as_student(const std::string& content, const std::string& folder) {
  pid_t child = ::fork();
  if (child == 0) {
    bool dropped = ::setgid(kStudentGroup) == 0 && ::setuid(kStudent) == 0;
    ::_exit(dropped && prepare(content, folder).ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PrepareAsRootTest, ATeachersFolderThatTakesNoNewFileStillStarts) {
  // Prepared by the teacher (root here), then handed over: the student may
  // write the files but add none.
  std::string classroom = dir.path() + "/class";
  fs::create_directory(classroom);
  ASSERT_TRUE(prepare(content, classroom).ok);
  for (const auto& entry : fs::directory_iterator(classroom)) {
    give_to_student(entry.path());
  }
  ::chmod(classroom.c_str(), 0755);
  write_file(content + "/menu1.hlp", "help, second edition\r\n");
  struct stat before = entry_stat(classroom + "/menu1.hlp");

  EXPECT_TRUE(prepare_as_student(content, classroom));
  EXPECT_EQ(read_file(classroom + "/menu1.hlp"), "help, second edition\r\n");
  EXPECT_EQ(entry_stat(classroom + "/menu1.hlp").st_ino, before.st_ino);

  // A file it lacks cannot be added: the preparation says so.
  fs::remove(classroom + "/zebr01.dat");
  EXPECT_FALSE(prepare_as_student(content, classroom));
  EXPECT_FALSE(fs::exists(classroom + "/zebr01.dat"));
}

}  // namespace
}  // namespace launcher_test
