// The careful save: links followed, mode and owner kept, leftovers of a
// killed save removed, and nothing but the target touched.
#include "platform/files/file_save.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveResult;
using testing_support::TempDir;

// Saves real files in temporary folders with platform::save_file and then looks at what is left:
// content, mode, owner, inode, links and neighbouring files. An ordinary file may be replaced by a
// new one made beside it, while a file with a second name or another owner has to keep its inode.
// info_of uses lstat, so a link is described itself and not its target, and a path that is not
// there gives all zeros.
struct stat info_of(const std::string& path) {
  struct stat info = {};
  ::lstat(path.c_str(), &info);
  return info;
}

TEST(SaveFile, ReplacesTheContentAndLeavesNoOtherFile) {
  TempDir dir;
  // The old text is longer than the new one, so a save that failed to cut the file would leave its
  // tail behind.
  dir.write("f.dat", "old content that is longer");
  EXPECT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  EXPECT_EQ(dir.read("f.dat"), "new");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "f.dat");
    ++files;
  }
  // A temporary file left in the folder would make this 2.
  EXPECT_EQ(files, 1);
}

TEST(SaveFile, FirstFileTakesTheUmask) {
  TempDir dir;
  // With mask 027 a new file gets 0666 without those bits, which is 0640.
  mode_t old_mask = ::umask(027);
  // EXPECT rather than ASSERT: the test must go on to the next line, because the mask belongs to
  // the whole process and would spoil later tests.
  EXPECT_EQ(platform::save_file("f.dat", "x"), SaveResult::kSaved);
  ::umask(old_mask);
  EXPECT_EQ(info_of(dir.path() + "/f.dat").st_mode & 07777, 0640u);
}

struct ModeCase {
  const char* what;
  mode_t mode;
};

// googletest finds this through the type's namespace and prints the text in place of the raw bytes
// of the struct.
void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << c.what;
}

class KeptMode : public ::testing::TestWithParam<ModeCase> {};

// The mode is set with chmod, which the umask does not alter. Mode 0444 is the hard case: an
// ordinary owner cannot open such a file for writing, yet the save has to succeed and leave it
// read-only again.
TEST_P(KeptMode, NewFileHasTheOldMode) {
  TempDir dir;
  dir.write("f.dat", "old");
  ::chmod((dir.path() + "/f.dat").c_str(), GetParam().mode);
  ASSERT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  EXPECT_EQ(info_of(dir.path() + "/f.dat").st_mode & 07777, GetParam().mode);
  EXPECT_EQ(dir.read("f.dat"), "new");
}

INSTANTIATE_TEST_SUITE_P(Table,
                         KeptMode,
                         ::testing::Values(ModeCase{"owner only", 0600},
                                           ModeCase{"group reads", 0640},
                                           ModeCase{"all write", 0666},
                                           ModeCase{"read-only", 0444}));

TEST(SaveFile, OwnerAndGroupAreKeptWhereAllowed) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may give a file to another user";
  }
  TempDir dir;
  dir.write("f.dat", "old");
  const std::string path = dir.path() + "/f.dat";
  // 65534 is the usual number of the user nobody and its group, different from root, who runs this
  // test.
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ::chmod(path.c_str(), 0660);
  ASSERT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  struct stat info = info_of(path);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(info.st_mode & 07777, 0660u);
}

// A file with a second name (a hard link) is written in place: both names
// keep holding the same file, and it holds the new content.
TEST(SaveFile, HardLinkedFileIsWrittenInPlace) {
  TempDir dir;
  dir.write("f.dat", "old content that is longer");
  ASSERT_EQ(::link("f.dat", "other.dat"), 0);
  // The inode number shows how the save was done. Renaming a new file over f.dat would change it
  // and leave other.dat with the old content.
  ino_t before = info_of("f.dat").st_ino;
  ASSERT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  EXPECT_EQ(dir.read("f.dat"), "new");
  EXPECT_EQ(dir.read("other.dat"), "new");
  EXPECT_EQ(info_of("f.dat").st_ino, before);
  EXPECT_EQ(info_of("f.dat").st_nlink, 2u);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) {
    ++files;
  }
  // Both names are counted, so a third entry would be a leftover.
  EXPECT_EQ(files, 2);
}

// Another user's file, which root saves: written in place, so it stays that
// user's file (no new file that root would own first).
TEST(SaveFile, AnotherUsersFileIsWrittenInPlace) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to save a file of another user's (nobody)";
  }
  TempDir dir;
  dir.write("f.dat", "old content that is longer");
  // Only the user is changed and the group stays 0, so the checks below can tell whether each of
  // the two was kept.
  ASSERT_EQ(::chown("f.dat", 65534, 0), 0);
  ::chmod("f.dat", 0604);
  ino_t before = info_of("f.dat").st_ino;
  ASSERT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  EXPECT_EQ(dir.read("f.dat"), "new");
  struct stat info = info_of("f.dat");
  // The same inode means that the file was never swapped for a new one, not even one given to the
  // right user afterwards.
  EXPECT_EQ(info.st_ino, before);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
}

struct LinkCase {
  const char* what;
  const char* link;    // what f.dat points to, from the test folder
  const char* target;  // the file that must hold the new content
  bool target_exists;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.what;
}

// Each case makes f.dat a link and expects the save to go through it to the file at the end.
class Links : public ::testing::TestWithParam<LinkCase> {};

TEST_P(Links, TheTargetIsWrittenAndTheLinkStays) {
  const LinkCase& c = GetParam();
  TempDir dir;
  fs::create_directories(dir.path() + "/real/deeper");
  // This link is relative to the folder real, so it leads to real/deeper/end.dat. Resolved from
  // the test folder instead, it would point to deeper/end.dat, which does not exist.
  fs::create_symlink("deeper/end.dat", dir.path() + "/real/hop.dat");
  if (c.target_exists) {
    dir.write(c.target, "old");
    ::chmod((dir.path() + "/" + c.target).c_str(), 0600);
  }
  fs::create_symlink(c.link, dir.path() + "/f.dat");
  ASSERT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved) << c.what;
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/f.dat")) << c.what;
  // The text of the link is compared too, so a link made anew with a resolved path would fail.
  EXPECT_EQ(fs::read_symlink(dir.path() + "/f.dat"), c.link) << c.what;
  EXPECT_EQ(dir.read(c.target), "new") << c.what;
  if (c.target_exists) {
    EXPECT_EQ(info_of(dir.path() + "/" + c.target).st_mode & 07777, 0600u);
  }
  // The temporary file was made beside the target and is gone.
  for (const auto& entry :
       fs::recursive_directory_iterator(dir.path() + "/real")) {
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos)
        << entry.path();
  }
}

// The texts hold spaces and a colon, which test names may not, so the cases keep their index as
// name and PrintTo shows the text.
INSTANTIATE_TEST_SUITE_P(
    Table,
    Links,
    ::testing::Values(LinkCase{"relative link", "real/deeper/end.dat",
                               "real/deeper/end.dat", true},
                      LinkCase{"link to a link, relative to its own folder",
                               "real/hop.dat", "real/deeper/end.dat", true},
                      LinkCase{"dangling link: the target is made",
                               "real/deeper/end.dat", "real/deeper/end.dat",
                               false}));

TEST(SaveFile, AbsoluteLinkIsFollowed) {
  TempDir dir;
  TempDir elsewhere;
  elsewhere.write("end.dat", "old");
  fs::create_symlink(elsewhere.path() + "/end.dat", dir.path() + "/f.dat");
  // Two temporary folders exist here, so f.dat is given with its full path and the test does not
  // depend on which one is current.
  ASSERT_EQ(platform::save_file(dir.path() + "/f.dat", "new"),
            SaveResult::kSaved);
  EXPECT_EQ(elsewhere.read("end.dat"), "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/f.dat"));
}

// Each link leads to the other, so there is no file at the end. The result is left open except
// that it must not be kSaved, and neither link may be replaced by a file.
TEST(SaveFile, LinkLoopCannotBeCreated) {
  TempDir dir;
  fs::create_symlink("g.dat", dir.path() + "/f.dat");
  fs::create_symlink("f.dat", dir.path() + "/g.dat");
  EXPECT_NE(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/f.dat"));
  EXPECT_TRUE(fs::is_symlink(dir.path() + "/g.dat"));
}

TEST(SaveFile, LeftoversOfItsOwnPatternOnlyAreRemoved) {
  TempDir dir;
  dir.write("f.dat", "old");
  const char* leftovers[] = {"f.dat.tmp-Ab12Cd", "f.dat.tmp-000000"};
  // Near misses of the name, ".tmp-" and six letters or digits: five characters, seven characters,
  // a dash among the six, other endings, and the leftover of another file.
  const char* others[] = {"f.dat.tmp-Ab12C",  "f.dat.tmp-Ab12Cde",
                          "f.dat.tmp-Ab-2Cd", "f.dat.backup",
                          "f.dat.Ab12Cd",     "g.dat.tmp-Ab12Cd"};
  for (const char* name : leftovers) {
    dir.write(name, "half");
  }
  for (const char* name : others) {
    dir.write(name, "keep");
  }
  // "Folder" has six letters, so the name fits the pattern, but a folder is not a leftover and has
  // to stay.
  fs::create_directory(dir.path() + "/f.dat.tmp-Folder");
  ASSERT_EQ(platform::save_file("f.dat", "new"), SaveResult::kSaved);
  for (const char* name : leftovers) {
    EXPECT_FALSE(dir.exists(name)) << name;
  }
  for (const char* name : others) {
    EXPECT_EQ(dir.read(name), "keep") << name;
  }
  EXPECT_TRUE(fs::is_directory(dir.path() + "/f.dat.tmp-Folder"));
}

TEST(SaveFile, NoFolderIsCannotCreate) {
  TempDir dir;
  // The folder gone does not exist, so there is no place for the file or for a temporary one
  // beside it.
  EXPECT_EQ(platform::save_file(dir.path() + "/gone/f.dat", "new"),
            SaveResult::kCannotCreate);
}

// Whatever is not a regular file, in the file's place or at the end of its
// link, is neither written nor replaced, and nothing is made beside it.
TEST(SaveFile, OnlyARegularFileIsWritten) {
  TempDir dir;
  fs::create_directory(dir.path() + "/dev");
  // A pipe without a reader would block a plain open for writing, so a save that opened it that
  // way could hang the test.
  ASSERT_EQ(::mkfifo((dir.path() + "/dev/pipe").c_str(), 0600), 0);
  fs::create_directory(dir.path() + "/dev/folder");
  // A null device of the test's own, never the machine's.
  bool device = ::mknod((dir.path() + "/dev/null").c_str(), S_IFCHR | 0666,
                        makedev(1, 3)) == 0;
  std::vector<std::string> targets = {"dev/pipe", "dev/folder"};
  // Making a device needs special rights. Where mknod fails the device is left out and the other
  // targets are still tried.
  if (device) {
    targets.push_back("dev/null");
  }
  for (const std::string& target : targets) {
    for (bool linked : {false, true}) {
      std::string name = linked ? "f.dat" : target;
      // Removes the link of the round before and not what it points to; on the first round there
      // is nothing to remove, which is no error.
      fs::remove(dir.path() + "/f.dat");
      if (linked) {
        fs::create_symlink(target, dir.path() + "/f.dat");
      }
      EXPECT_EQ(platform::save_file(name, "new"), SaveResult::kCannotCreate)
          << name << " -> " << target;
    }
  }
  // A save that renamed a new file into place would have turned these into regular files.
  EXPECT_TRUE(fs::is_fifo(dir.path() + "/dev/pipe"));
  EXPECT_TRUE(fs::is_directory(dir.path() + "/dev/folder"));
  EXPECT_TRUE(fs::is_empty(dir.path() + "/dev/folder"));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(dir.path() + "/dev/null"));
  }
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir.path() + "/dev")) {
    (void)entry;
    ++entries;
  }
  // The pipe, the folder and, where it could be made, the device. f.dat lies one folder up and is
  // not counted, so anything more was left by a save.
  EXPECT_EQ(entries, device ? 3 : 2);
}

}  // namespace
