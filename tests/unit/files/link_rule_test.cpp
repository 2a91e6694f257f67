// Links that may be followed and links that may not: a link is followed when
// this user owns it or its owner owns what it leads to. The cases need links
// of another user's, so they run as root (as the CI does), with nobody
// (65534) as the other user.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/file_copy.h"
#include "platform/files/file_read.h"
#include "platform/files/file_save.h"
#include "platform/files/file_system.h"
#include "platform/files/link_rule.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

constexpr uid_t kNobody = 65534;
// Giving a file or link to another user takes root's rights, so each test here is skipped with
// this text when the effective user is not root.
constexpr char kNeedsRoot[] =
    "needs root: the links must belong to another user (nobody)";

// A link of this user's, or of nobody's.
void link(const std::string& to, const std::string& name, bool nobodys) {
  fs::create_symlink(to, name);
  if (nobodys) {
    // lchown changes the link itself. chown would follow it and give away the target instead, and
    // would fail on a dangling link. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(::lchown(name.c_str(), kNobody, kNobody), 0);
  }
}

// root.dat is this user's (0600), nobody.dat nobody's; sub/inner a folder
// of this user's.
void make_files(const TempDir& dir) {
  dir.write("root.dat", "secret");
  ::chmod("root.dat", 0600);
  dir.write("nobody.dat", "student");
  ASSERT_EQ(::chown("nobody.dat", kNobody, kNobody), 0);
  fs::create_directories("sub/inner");
}

// One row: make adds links to the files of make_files, then path is resolved. resolved is the path
// with its links replaced by what they lead to; it need not exist, as "missing.dat" shows.
struct LinkCase {
  const char* what;
  void (*make)();
  const char* path;
  const char* resolved;  // nullptr: refused
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.what;
}

class FollowLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(FollowLinks, ByTheOwnerRule) {
  // Checked before anything is created, since make_files already needs to change an owner.
  if (::geteuid() != 0) {
    GTEST_SKIP() << kNeedsRoot;
  }
  TempDir dir;
  make_files(dir);
  GetParam().make();
  std::string resolved;
  bool followed = platform::follow_links(GetParam().path, resolved);
  if (GetParam().resolved == nullptr) {
    // Should the link be followed after all, the message shows where it led.
    EXPECT_FALSE(followed) << resolved;
  } else {
    ASSERT_TRUE(followed);
    EXPECT_EQ(resolved, GetParam().resolved);
  }
}

// No name generator here: the texts hold spaces and apostrophes, which test names cannot, so the
// tests are numbered and PrintTo supplies the text. In the dot-dot case "d" leads to sub/inner, so
// "d/.." is "sub" and the result sub/f.dat; striking out "d/.." as text would wrongly give f.dat.
INSTANTIATE_TEST_SUITE_P(
    Table,
    FollowLinks,
    ::testing::Values(
        LinkCase{"no link", [] {}, "root.dat", "root.dat"},
        LinkCase{"my link to another's file",
                 [] { link("nobody.dat", "x", false); }, "x", "nobody.dat"},
        LinkCase{"another's link to that user's file",
                 [] { link("nobody.dat", "x", true); }, "x", "nobody.dat"},
        LinkCase{"another's link to my file",
                 [] { link("root.dat", "x", true); }, "x", nullptr},
        LinkCase{"another's link to a system file",
                 [] { link("/etc/passwd", "x", true); }, "x", nullptr},
        LinkCase{"another's dangling link",
                 [] { link("missing.dat", "x", true); }, "x", nullptr},
        LinkCase{"my dangling link", [] { link("missing.dat", "x", false); },
                 "x", "missing.dat"},
        LinkCase{"another's link to my folder, on the way",
                 [] { link("sub", "d", true); }, "d/new.dat", nullptr},
        LinkCase{"my link to my folder, on the way",
                 [] { link("sub", "d", false); }, "d/new.dat", "sub/new.dat"},
        LinkCase{"my link through another's link to my file",
                 [] {
                   // Each link on the way is judged, not just the first: "x" is this user's and
                   // may be followed, but "y" is nobody's and leads to this user's file.
                   link("root.dat", "y", true);
                   link("y", "x", false);
                 },
                 "x", nullptr},
        LinkCase{"another's links all the way to that user's file",
                 [] {
                   // Nobody owns "x", "y" and the file at the end, so the owner rule holds at both
                   // steps.
                   link("nobody.dat", "y", true);
                   link("y", "x", true);
                 },
                 "x", "nobody.dat"},
        LinkCase{"a loop",
                 [] {
                   // Both links are this user's, so the owner rule alone would let them pass; the
                   // refusal comes from the loop.
                   link("y", "x", false);
                   link("x", "y", false);
                 },
                 "x", nullptr},
        LinkCase{"dot-dot after a link goes up from where it leads",
                 [] { link("sub/inner", "d", false); }, "d/../f.dat",
                 "sub/f.dat"},
        LinkCase{"dot-dot above the current folder",
                 [] { link("../up.dat", "x", false); }, "x", "../up.dat"}));

// The file services under the rule: a refused link is neither read, nor
// copied, nor written, nor looked through; an allowed one is.
TEST(FileServicesUnderTheLinkRule, RefuseAnotherUsersLinkToMyFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << kNeedsRoot;
  }
  TempDir dir;
  make_files(dir);
  // "x" is nobody's link to root's file, the combination that the rule refuses. The services below
  // are all asked for this same "x".
  link("root.dat", "x", true);
  std::string bytes;
  EXPECT_EQ(platform::read_file_start("x", 100, bytes),
            platform::ReadResult::kCannotOpen);
  EXPECT_EQ(bytes, "");
  std::string temp;
  EXPECT_EQ(platform::copy_to_temporary("x", "sub", temp),
            platform::CopyResult::kCannotOpen);
  // kUnknown, not kNone: a refused link must not look like a free name.
  EXPECT_EQ(platform::path_info("x").kind, platform::PathKind::kUnknown);
  EXPECT_EQ(platform::save_file("x", "cleared"),
            platform::SaveResult::kCannotCreate);
  EXPECT_EQ(dir.read("root.dat"), "secret");
  EXPECT_TRUE(fs::is_empty("sub/inner"));
  int entries = 0;
  // The iterator leaves out "." and ".." and does not go down into "sub", so 4 counts just the top
  // level, where a save through "x" could have left a new file.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) {
    ++entries;
  }
  EXPECT_EQ(entries, 4) << "root.dat, nobody.dat, sub, x: nothing new";
}

TEST(FileServicesUnderTheLinkRule, FollowAnotherUsersLinkToTheirOwnFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << kNeedsRoot;
  }
  TempDir dir;
  make_files(dir);
  link("nobody.dat", "x", true);
  std::string bytes;
  // 100 is the most to read; the file holds 7 bytes, so all of "student" comes back.
  EXPECT_EQ(platform::read_file_start("x", 100, bytes),
            platform::ReadResult::kRead);
  EXPECT_EQ(bytes, "student");
  std::string temp;
  EXPECT_EQ(platform::copy_to_temporary("x", "sub", temp),
            platform::CopyResult::kCopied);
  EXPECT_EQ(dir.read(temp), "student");
  EXPECT_EQ(platform::path_info("x").kind, platform::PathKind::kFile);
  // Saving comes last because it replaces the bytes that the read and the copy above expect. The
  // new bytes must land in nobody.dat while "x" stays a link, not become a file in the link's
  // place.
  EXPECT_EQ(platform::save_file("x", "cleared"), platform::SaveResult::kSaved);
  EXPECT_EQ(dir.read("nobody.dat"), "cleared");
  EXPECT_TRUE(fs::is_symlink("x"));
}

}  // namespace
