// Which program the launcher starts, where, and the exit code it passes on.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/start_program.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/launcher/test_folders.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using launcher::Folder;
using launcher::FolderOpener;
using launcher::Make;
using testing_support::TempDir;

// A stand-in program: notes its name and working folder, then ends with
// the given status.
void write_program(const std::string& path, int status) {
  // The script writes one line, the path it was run by, a space and its working folder, so a
  // single read of the note shows both what ran and where. The single > replaces the note on each
  // run, which keeps an earlier case from leaking into a later one.
  write_file(path, "#!/bin/sh\necho \"$0 $(pwd)\" > \"$NOTE\"\nexit " +
                       std::to_string(status) + "\n");
  ::chmod(path.c_str(), 0755);
}

class StartProgramTest : public ::testing::Test {
 protected:
  // Both folders are opened with Make::kNo, so they have to exist on disk before the opens.
  void SetUp() override {
    fs::create_directories(programs);
    fs::create_directories(dir.path() + "/student/test1");
    std::string why;
    student = FolderOpener::open(dir.path() + "/student", Make::kNo, why);
    first = FolderOpener::open_in(student, "test1", Make::kNo, why);
    ::setenv("NOTE", note.c_str(), 1);
  }
  // Has to stay above programs and note: members are initialised in declaration order, and both
  // initialisers call dir.path().
  TempDir dir;
  std::string programs = dir.path() + "/programs";
  std::string note = dir.path() + "/note";
  Folder student, first;
};

TEST_F(StartProgramTest, ChooserInTheStudentFolderElseMenuInTestOne) {
  struct Case {
    std::vector<std::string> built;
    std::string started;
    std::string folder;  // under the temp folder
  };
  // Each row drops the winner of the row before, so the order of preference shows: zr_pick, then
  // menu, then zr_set.
  const Case cases[] = {
      {{"zr_pick", "menu", "zr_set"}, "zr_pick", "/student"},
      {{"menu", "zr_set"}, "menu", "/student/test1"},
      {{"zr_set"}, "zr_set", "/student/test1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.started);
    // Without this a zr_pick left from the first case would still win in the second.
    fs::remove_all(programs);
    fs::create_directory(programs);
    for (const std::string& name : c.built) {
      write_program(programs + "/" + name, 157);
    }
    launcher::FirstProgram program =
        launcher::first_program(programs, student, first);
    ASSERT_EQ(program.path, programs + "/" + c.started);
    EXPECT_EQ(launcher::run_first_program(program), 0);
    EXPECT_EQ(read_file(note),
              programs + "/" + c.started + " " + dir.path() + c.folder + "\n");
  }
  fs::remove_all(programs);
  fs::create_directory(programs);
  EXPECT_EQ(launcher::first_program(programs, student, first).path, "");
}

TEST_F(StartProgramTest, EscEndsAreSuccessOtherStatusesPassOn) {
  // Only 157 and 168 become 0; 99, 179 and 3 come back unchanged.
  const std::pair<int, int> cases[] = {{157, 0},   {168, 0}, {99, 99},
                                       {179, 179}, {0, 0},   {3, 3}};
  for (const auto& [status, code] : cases) {
    // With no zr_pick in the folder, menu is the program chosen, and each pass overwrites it with
    // a new status.
    write_program(programs + "/menu", status);
    launcher::FirstProgram program =
        launcher::first_program(programs, student, first);
    EXPECT_EQ(launcher::run_first_program(program), code) << status;
  }
}

}  // namespace
}  // namespace launcher_test
