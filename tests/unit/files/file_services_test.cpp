// The small file services: what a name holds (through links or not), a new
// folder, and the copy that is on disk before it is named.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/file_copy.h"
#include "platform/files/file_system.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::CopyResult;
using platform::FolderMade;
using platform::PathKind;
using testing_support::TempDir;

// One row of the table. make fills a new temporary folder, then path_info and entry_info must give
// through_links and entry for "x". size is compared only where through_links is kFile, so the 0 in
// the other rows is a filler and not an expectation.
struct NameCase {
  const char* what;
  // A plain function pointer: the lambdas in the table convert to it only while they capture
  // nothing, so all they work with is dir and relative names.
  void (*make)(const TempDir& dir);  // puts something under "x"
  PathKind through_links;
  PathKind entry;
  uint64_t size;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.what;
}

class WhatANameHolds : public ::testing::TestWithParam<NameCase> {};

TEST_P(WhatANameHolds, ThroughLinksAndNot) {
  const NameCase& c = GetParam();
  // The folder has to be set up before make runs: the cases create "x" by relative name, and the
  // lookups below use the same relative name.
  TempDir dir;
  c.make(dir);
  const platform::PathInfo through = platform::path_info("x");
  const platform::PathInfo entry = platform::entry_info("x");
  EXPECT_EQ(through.kind, c.through_links);
  EXPECT_EQ(entry.kind, c.entry);
  // For link_to_a_file the expected size is 3, the length of "abc" in the target, and not 1, the
  // length of the link's own text "f".
  if (c.through_links == PathKind::kFile) {
    EXPECT_EQ(through.size, c.size);
  }
}

// The last lambda makes what a part of the test's name, so each what in this table must be unique
// and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table,
    WhatANameHolds,
    ::testing::Values(
        NameCase{"nothing", [](const TempDir&) {}, PathKind::kNone,
                 PathKind::kNone, 0},
        NameCase{"file", [](const TempDir& d) { d.write("x", "12345"); },
                 PathKind::kFile, PathKind::kFile, 5},
        NameCase{"folder", [](const TempDir&) { fs::create_directory("x"); },
                 PathKind::kFolder, PathKind::kFolder, 0},
        NameCase{"link_to_a_file",
                 [](const TempDir& d) {
                   d.write("f", "abc");
                   fs::create_symlink("f", "x");
                 },
                 PathKind::kFile, PathKind::kLink, 3},
        NameCase{"dangling_link",
                 [](const TempDir&) { fs::create_symlink("gone", "x"); },
                 PathKind::kNone, PathKind::kLink, 0},
        NameCase{"pipe",
                 [](const TempDir&) { ASSERT_EQ(::mkfifo("x", 0600), 0); },
                 PathKind::kOther, PathKind::kOther, 0},
        NameCase{"link_loop",
                 [](const TempDir&) { fs::create_symlink("x", "x"); },
                 PathKind::kUnknown, PathKind::kLink, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// "f" is a file, so the system refuses to look below it, which is another error than a missing
// name. The answer must then be kUnknown and not kNone, with links followed or not.
TEST(FileSystem, ANameUnderAFileCannotBeChecked) {
  TempDir dir;
  dir.write("f", "abc");
  EXPECT_EQ(platform::path_info("f/x").kind, PathKind::kUnknown);
  EXPECT_EQ(platform::entry_info("f/x").kind, PathKind::kUnknown);
}

// The steps build on each other in one folder: "h" is made first, then found, then used as the
// target of a link. A name that is taken by anything but a folder, or a link to one, gives
// kCannotMake.
TEST(FileSystem, MakeFolderTellsMadeFromThereFromRefused) {
  TempDir dir;
  EXPECT_EQ(platform::make_folder("h"), FolderMade::kMade);
  EXPECT_TRUE(fs::is_directory("h"));
  EXPECT_EQ(platform::make_folder("h"), FolderMade::kThere);
  fs::create_directory_symlink("h", "link");
  EXPECT_EQ(platform::make_folder("link"), FolderMade::kThere);
  dir.write("file", "");
  EXPECT_EQ(platform::make_folder("file"), FolderMade::kCannotMake);
  // The name is taken by the link although nothing is behind it. The last check makes sure that no
  // folder was created at the place the link points to.
  fs::create_symlink("gone", "dangling");
  EXPECT_EQ(platform::make_folder("dangling"), FolderMade::kCannotMake);
  EXPECT_FALSE(fs::exists("gone"));
}

// The copy has the source's permission bits, whatever the umask: a file
// only its owner may read gives a copy only its owner may read.
TEST(FileCopy, TheCopyHasTheBytesTimeAndModeUnderATemporaryName) {
  TempDir dir;
  fs::create_directory("h");
  // The length 6 is given because the literal holds a zero byte, where a plain conversion would
  // stop after "b". With the 9000 letters the source has 9006 bytes, and the CR LF pair shows that
  // no line ends are translated.
  const std::string bytes =
      std::string("a\r\nb\0c", 6) + std::string(9000, 'z');
  dir.write("src", bytes);
  // A time 50 hours back cannot be mistaken for the moment at which the copy is made. It is set
  // after the write, which would otherwise replace it.
  const fs::file_time_type written =
      fs::file_time_type::clock::now() - std::chrono::hours(50);
  fs::last_write_time("src", written);
  ::chmod("src", 0604);
  // This mask would turn 0604 into 0600 for a newly created file, so finding 0604 below proves
  // that the mode is set apart from creation. The old mask is put back before the first assertion
  // that could leave the test.
  mode_t old_mask = ::umask(027);
  std::string temp;
  CopyResult result = platform::copy_to_temporary("src", "h", temp);
  ::umask(old_mask);
  ASSERT_EQ(result, CopyResult::kCopied);
  EXPECT_EQ(temp.substr(0, 8), "h/.copy.");
  // 2 for "h/", 6 for ".copy." and 6 for the varying part make 14.
  EXPECT_EQ(temp.size(), 14u);
  EXPECT_EQ(dir.read(temp), bytes);
  EXPECT_EQ(fs::last_write_time(temp), written);
  EXPECT_EQ(fs::status(temp).permissions(), static_cast<fs::perms>(0604));
  EXPECT_EQ(dir.read("src"), bytes);
  ::chmod("src", 0600);
  // temp gets a new name here; the first copy still lies in "h" under the leftover pattern when
  // this call starts.
  ASSERT_EQ(platform::copy_to_temporary("src", "h", temp), CopyResult::kCopied);
  EXPECT_EQ(fs::status(temp).permissions(), static_cast<fs::perms>(0600));
}

// A copy cut short leaves its temporary file: the next copy into the folder
// removes it, and only files of exactly that pattern.
TEST(FileCopy, RemovesTheLeftoversOfACopyCutShort) {
  TempDir dir;
  fs::create_directory("h");
  dir.write("src", "bytes");
  for (const char* name : {"h/.copy.Ab12cD", "h/.copy.zzzzzz"}) {
    dir.write(name, "half");
  }
  // Near misses that must stay: five characters after ".copy.", seven of them, no leading dot, and
  // a name of another kind altogether.
  for (const char* name : {"h/.copy.short", "h/.copy.Ab12cDe", "h/copy.Ab12cD",
                           "h/2001-09-09T01-46-40.dat"}) {
    dir.write(name, "kept");
  }
  // "folder" and "linked" have six letters each, so these two names do fit the pattern. They stay
  // because they are a folder and a link, not plain files.
  fs::create_directory("h/.copy.folder");
  fs::create_symlink("../src", "h/.copy.linked");
  std::string temp;
  ASSERT_EQ(platform::copy_to_temporary("src", "h", temp), CopyResult::kCopied);
  // A set, since a folder is listed in no fixed order. The new copy is expected too:
  // temp.substr(2) is its name without "h/".
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator("h")) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names,
            (std::set<std::string>{
                temp.substr(2), ".copy.short", ".copy.Ab12cDe", "copy.Ab12cD",
                "2001-09-09T01-46-40.dat", ".copy.folder", ".copy.linked"}));
  EXPECT_EQ(dir.read("src"), "bytes");
}

// Exactly six letters or digits must follow ".copy.", and the name must start there: five, seven,
// a hyphen among the six, or a prefix in front all fail.
TEST(FileCopy, LeftoverPattern) {
  EXPECT_TRUE(platform::is_copy_leftover(".copy.Ab12cD"));
  EXPECT_FALSE(platform::is_copy_leftover(".copy.Ab12c"));
  EXPECT_FALSE(platform::is_copy_leftover(".copy.Ab12cDe"));
  EXPECT_FALSE(platform::is_copy_leftover(".copy.Ab-2cD"));
  EXPECT_FALSE(platform::is_copy_leftover("x.copy.Ab12cD"));
}

struct CopyCase {
  const char* what;
  void (*make)(const TempDir& dir);  // the source "src" and the folder "h"
  CopyResult result;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << c.what;
}

class RefusedCopy : public ::testing::TestWithParam<CopyCase> {};

// Whatever the reason for the refusal, no temporary file may stay in "h".
TEST_P(RefusedCopy, LeavesNoFile) {
  const CopyCase& c = GetParam();
  TempDir dir;
  c.make(dir);
  std::string temp;
  EXPECT_EQ(platform::copy_to_temporary("src", "h", temp), c.result);
  // The no_folder case never creates "h", and fs::is_empty throws on a missing path.
  if (fs::is_directory("h")) {
    EXPECT_TRUE(fs::is_empty("h"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    RefusedCopy,
    ::testing::Values(
        CopyCase{"no_source", [](const TempDir&) { fs::create_directory("h"); },
                 CopyResult::kCannotOpen},
        CopyCase{"no_folder", [](const TempDir& d) { d.write("src", "x"); },
                 CopyResult::kCannotOpen},
        // Opened without waiting for a writer, then refused.
        CopyCase{"pipe_source",
                 [](const TempDir&) {
                   fs::create_directory("h");
                   ASSERT_EQ(::mkfifo("src", 0600), 0);
                 },
                 CopyResult::kCopyFailed},
        CopyCase{"folder_source",
                 [](const TempDir&) {
                   // A folder can be opened for reading, unlike a missing name, so this case
                   // expects kCopyFailed and not kCannotOpen.
                   fs::create_directory("h");
                   fs::create_directory("src");
                 },
                 CopyResult::kCopyFailed}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
