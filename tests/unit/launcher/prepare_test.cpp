// The preparation of a student folder from a content root, on real folders.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "launcher/package_tests.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/launcher/test_folders.h"

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The files that each preparation brings up to date. The score file sr_zeb.dat is left out because
// it belongs to the student and must not be compared with the content root.
const char* const kContentFiles[] = {"menu1.hlp", "zebr01.dat", "zr_zeb.dat"};

// Starts each test with a flat content root, its files at the top and no test1 folder. The student
// folder is only named, not made: some tests leave that to the preparation, others fill it first.
class PrepareTest : public ::testing::Test {
 protected:
  void SetUp() override { write_test_content(content, "T1"); }
  // Every content file of the flat root is in folder, byte for byte.
  void expect_content_in(const std::string& folder) {
    // Compares with the root as it is now, so the check also holds after a test has changed a
    // content file there.
    for (const char* name : kContentFiles) {
      EXPECT_TRUE(is_regular(folder + "/" + name)) << name;
      EXPECT_EQ(read_file(folder + "/" + name), read_file(content + "/" + name))
          << name;
    }
  }

  // Must stay above the two paths, whose initialisers call dir.path(); members are initialised in
  // the order of their declaration.
  TempDir dir;
  std::string content = dir.path() + "/content";
  std::string student = dir.path() + "/student";
};

TEST_F(PrepareTest, FlatContentFillsANewFolderWithAClearedScoreFile) {
  Outcome outcome = prepare(content, student);
  ASSERT_TRUE(outcome.ok) << outcome.failure.why;
  expect_content_in(student);
  EXPECT_EQ(read_file(student + "/sr_zeb.dat"), "New Student T1\r\n");
  // A flat root holds a single test, which goes straight into the student folder without a
  // subfolder.
  EXPECT_EQ(outcome.first_test, student);
  EXPECT_FALSE(fs::exists(student + "/test1"));
}

TEST_F(PrepareTest, LaterStartRefreshesContentAndKeepsTheStudentsWork) {
  ASSERT_TRUE(prepare(content, student).ok);
  // Between the two starts the folder gets a score, a history and a note, which must survive, and
  // three reasons to refresh content: a file changed by hand, a file removed and a file that is
  // newer in the root.
  write_file(student + "/sr_zeb.dat", "Kim's answers");
  fs::create_directory(student + "/history");
  write_file(student + "/history/2026-01-01T10-00-00.dat", "old attempt");
  write_file(student + "/notes.txt", "the student's own");
  write_file(student + "/menu1.hlp", "changed by hand");
  fs::remove(student + "/zebr01.dat");
  write_file(content + "/zr_zeb.dat", "a new key\r\n");

  ASSERT_TRUE(prepare(content, student).ok);
  expect_content_in(student);
  EXPECT_EQ(read_file(student + "/sr_zeb.dat"), "Kim's answers");
  EXPECT_EQ(read_file(student + "/history/2026-01-01T10-00-00.dat"),
            "old attempt");
  EXPECT_EQ(read_file(student + "/notes.txt"), "the student's own");
}

TEST_F(PrepareTest, FilesThatAreTheSameAreNotWrittenAgain) {
  ASSERT_TRUE(prepare(content, student).ok);
  struct stat before = entry_stat(student + "/menu1.hlp");
  ::chmod((student + "/menu1.hlp").c_str(), 0444);
  // Without write permission an ordinary user cannot rewrite the file in place. The preparation
  // can then only leave it alone or put a new file there, which the inode number and the mode
  // below would give away.
  ASSERT_TRUE(prepare(content, student).ok);
  struct stat after = entry_stat(student + "/menu1.hlp");
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0444u);
  // Nothing of the preparation's own is left behind.
  for (const auto& entry : fs::directory_iterator(student)) {
    // rfind with position 0 looks only at the start of the name, so it gives 0 for a leftover
    // working file and npos for any other name.
    EXPECT_NE(entry.path().filename().string().rfind(".zeb-prepare-", 0), 0u)
        << entry.path();
  }
}

// What stands in the student folder under a content file's name before the
// preparation.
struct InPlace {
  const char* what;
  // Sets up the entry under the content file's name. The second path lies beside the student
  // folder, and make creates a file there only when the case needs one.
  std::function<void(const std::string& entry, const std::string& outside)>
      make;
};

TEST_F(PrepareTest, AnythingButTheRightFileIsReplacedNeverWrittenThrough) {
  const InPlace cases[] = {
      {"a link to a file outside",
       [](const std::string& entry, const std::string& outside) {
         write_file(outside, "outside file");
         ASSERT_EQ(::symlink(outside.c_str(), entry.c_str()), 0);
       }},
      {"a link that leads nowhere",
       [](const std::string& entry, const std::string& outside) {
         // Nothing is written to outside first, so the link's target does not exist.
         ASSERT_EQ(::symlink(outside.c_str(), entry.c_str()), 0);
       }},
      {"a pipe",
       [](const std::string& entry, const std::string&) {
         // Opening a pipe waits for a partner at the other end, so a preparation that simply
         // opened this entry would hang instead of failing.
         ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
       }},
      {"a second name of a file outside, with other bytes",
       [](const std::string& entry, const std::string& outside) {
         write_file(outside, "outside file");
         // A hard link shares its bytes with the file outside and does not look like a link.
         // Writing into it would change both, so the entry has to be replaced by a new file.
         ASSERT_EQ(::link(outside.c_str(), entry.c_str()), 0);
       }},
  };
  for (const InPlace& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder of its own for each case, so no entry or outside file is carried over to the next.
    TempDir here;
    std::string folder = here.path() + "/student";
    std::string outside = here.path() + "/outside";
    fs::create_directory(folder);
    c.make(folder + "/zebr01.dat", outside);
    // Asked before the preparation runs, since writing through the dangling link would create the
    // file. It is true for the first and last cases and false for the other two.
    bool outside_was_there = fs::exists(outside);

    Outcome outcome = prepare(content, folder);
    ASSERT_TRUE(outcome.ok) << outcome.failure.why;
    expect_content_in(folder);
    if (outside_was_there) {
      EXPECT_EQ(read_file(outside), "outside file");
    } else {
      EXPECT_FALSE(is_regular(outside));
    }
  }
}

TEST_F(PrepareTest, ScoreFileIsNeverReplacedWhateverStandsThere) {
  // A link the student made to their own file is theirs: it stays, and the
  // file behind it keeps its bytes.
  fs::create_directory(student);
  std::string own = dir.path() + "/own.dat";
  write_file(own, "kept elsewhere");
  ASSERT_EQ(::symlink(own.c_str(), (student + "/sr_zeb.dat").c_str()), 0);
  ASSERT_TRUE(prepare(content, student).ok);
  EXPECT_TRUE(is_link(student + "/sr_zeb.dat"));
  EXPECT_EQ(read_file(own), "kept elsewhere");

  // A link that leads nowhere cannot be written: the folder is refused, and
  // no file appears at its target.
  std::string other = dir.path() + "/other";
  fs::create_directory(other);
  std::string missing = dir.path() + "/missing.dat";
  ASSERT_EQ(::symlink(missing.c_str(), (other + "/sr_zeb.dat").c_str()), 0);
  Outcome outcome = prepare(content, other);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failure.folder, other);
  // Searches for part of the message only, so the test does not depend on the words around it.
  EXPECT_NE(outcome.failure.why.find("sr_zeb.dat cannot be written"),
            std::string::npos)
      << outcome.failure.why;
  // symlink_status looks at the path itself without following it, so anything created there would
  // be seen, even another dangling link.
  EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
}

TEST_F(PrepareTest, FailuresNameTheFolderAndTheReason) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string folder;
    std::string why;
  };
  const std::string blocked = dir.path() + "/blocked";
  const std::string plain = dir.path() + "/plain";
  const std::string empty_root = dir.path() + "/empty";
  // The first case makes both the student folder and, inside it, a directory named like a content
  // file. The text in brackets is the system's own wording for EISDIR. Each make runs just before
  // its preparation, not when the table is built.
  const Case cases[] = {
      {"a folder under a content file's name",
       [&] { fs::create_directories(blocked + "/zebr01.dat"); }, blocked,
       "cannot replace zebr01.dat (Is a directory)"},
      {"a file where the folder should be",
       [&] { write_file(plain, "not a folder"); }, plain, "not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    Outcome outcome = prepare(content, c.folder);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure.folder, c.folder);
    EXPECT_EQ(outcome.failure.why, c.why);
  }
  fs::create_directory(empty_root);
  Outcome outcome = prepare(empty_root, student);
  EXPECT_FALSE(outcome.ok);
  // Here the fault lies in the content root, so the failure names that folder and not the
  // student's.
  EXPECT_EQ(outcome.failure.folder, empty_root);
  EXPECT_EQ(outcome.failure.why, "holds no test (no zr_zeb.dat, no test1/)");
}

// A content root of several tests, test1/ and test2/.
class SeveralTestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_test_content(root + "/test1", "T1");
    write_test_content(root + "/test2", "T2");
  }
  TempDir dir;
  std::string root = dir.path() + "/content";
  std::string student = dir.path() + "/student";
};

TEST_F(SeveralTestsTest, EachTestGetsItsOwnFolder) {
  Outcome outcome = prepare(root, student);
  ASSERT_TRUE(outcome.ok) << outcome.failure.why;
  EXPECT_EQ(outcome.first_test, student + "/test1");
  EXPECT_EQ(read_file(student + "/test1/menu1.hlp"), "help of T1\r\n");
  EXPECT_EQ(read_file(student + "/test1/sr_zeb.dat"), "New Student T1\r\n");
  EXPECT_EQ(read_file(student + "/test2/menu1.hlp"), "help of T2\r\n");
  EXPECT_EQ(read_file(student + "/test2/sr_zeb.dat"), "New Student T2\r\n");
  // With several tests the top of the student folder holds no score file; each score stands beside
  // its own test's content.
  EXPECT_FALSE(fs::exists(student + "/sr_zeb.dat"));
}

TEST_F(SeveralTestsTest, AnOldFlatFolderKeepsTestOneAtItsTop) {
  // A folder from a time with one test: score and help at the top, no test1. Test one must go on
  // there, so the answers stay in use, while test two gets a subfolder as usual.
  fs::create_directory(student);
  write_file(student + "/sr_zeb.dat", "Kim's answers");
  write_file(student + "/menu1.hlp", "old help");
  Outcome outcome = prepare(root, student);
  ASSERT_TRUE(outcome.ok) << outcome.failure.why;
  EXPECT_EQ(outcome.first_test, student);
  EXPECT_EQ(read_file(student + "/sr_zeb.dat"), "Kim's answers");
  // Only the score is kept; the old help text is refreshed from test1 of the root.
  EXPECT_EQ(read_file(student + "/menu1.hlp"), "help of T1\r\n");
  EXPECT_FALSE(fs::exists(student + "/test1"));
  EXPECT_EQ(read_file(student + "/test2/sr_zeb.dat"), "New Student T2\r\n");
}

TEST_F(SeveralTestsTest, TestsAreTakenInNumberOrder) {
  // Sorted as text, test10 would come before test2. The draft folder starts like a test name but
  // does not end in its number, so it must not be counted.
  write_test_content(root + "/test10", "T10");
  fs::create_directory(root + "/test3-draft");
  std::string why;
  launcher::Folder folder =
      launcher::FolderOpener::open(root, launcher::Make::kNo, why);
  std::vector<launcher::PackageTest> tests =
      launcher::package_tests(folder, why);
  // Stops the test on a wrong count, before the lines below index the list.
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_EQ(tests[0].folder, "test1");
  EXPECT_EQ(tests[1].folder, "test2");
  EXPECT_EQ(tests[2].folder, "test10");
}

}  // namespace
}  // namespace launcher_test
