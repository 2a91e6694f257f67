// The launcher's command line, its student folder and the test folder names.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/launcher_args.h"
#include "launcher/package_tests.h"

namespace launcher_test {
namespace {

using launcher::Make;
using launcher::Settings;

TEST(LauncherArgsTest, CommandLines) {
  // One command line and its outcome. The settings are listed as help, version, content and
  // folder; a refused line is judged by its message alone.
  struct Case {
    std::vector<std::string> args;
    bool ok;
    Settings settings;  // when ok
    std::string why;    // when not
  };
  // The content folder may follow its option as the next argument or after an equals sign. A bare
  // "--" ends the options, which is how "-kim" can be a student folder and not an unknown option.
  const Case cases[] = {
      {{}, true, {}, ""},
      {{"class/kim"}, true, {false, false, "", "class/kim"}, ""},
      {{"--content", "/c", "kim"}, true, {false, false, "/c", "kim"}, ""},
      {{"--content=/c"}, true, {false, false, "/c", ""}, ""},
      {{"--", "-kim"}, true, {false, false, "", "-kim"}, ""},
      {{"--help"}, true, {true, false, "", ""}, ""},
      {{"-h"}, true, {true, false, "", ""}, ""},
      {{"--version"}, true, {false, true, "", ""}, ""},
      {{"a", "b"}, false, {}, "one student folder at most, not 2"},
      {{"--bogus"}, false, {}, "unknown option --bogus"},
      {{"--content"}, false, {}, "--content needs a folder"},
      {{""}, false, {}, "an empty folder name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // New for each case, so nothing an earlier command line set can make a later one pass.
    Settings settings;
    std::string why;
    ASSERT_EQ(launcher::parse_args(c.args, settings, why), c.ok) << why;
    if (c.ok) {
      EXPECT_EQ(settings.help, c.settings.help);
      EXPECT_EQ(settings.version, c.settings.version);
      EXPECT_EQ(settings.content, c.settings.content);
      EXPECT_EQ(settings.folder, c.settings.folder);
    } else {
      EXPECT_EQ(why, c.why);
    }
  }
}

// The environment a case sees.
std::map<std::string, std::string> g_env;
// Stands in for getenv and, like it, gives a null pointer for a name that is not set. The result
// points into g_env and is good only until the next case assigns that map.
const char* fake_env(const char* name) {
  auto it = g_env.find(name);
  return it == g_env.end() ? nullptr : it->second.c_str();
}

TEST(LauncherArgsTest, StudentFolderComesFromArgumentVariableOrDataHome) {
  struct Case {
    const char* what;
    std::string folder;
    std::map<std::string, std::string> env;
    std::string path;
    Make make;
  };
  // All three variables are set, so the first two cases show the order of precedence and not just
  // which source happens to be there.
  const std::map<std::string, std::string> all = {
      {"ZEB_READING_DIR", "/srv/class/kim"},
      {"XDG_DATA_HOME", "/home/kim/data"},
      {"HOME", "/home/kim"}};
  // A folder named by argument or variable comes with kItself, one worked out from a data home
  // with kWithParents. An empty ZEB_READING_DIR counts as not set, so the third case goes on to
  // the data home.
  const Case cases[] = {
      {"argument first", "here", all, "here", Make::kItself},
      {"then the variable", "", all, "/srv/class/kim", Make::kItself},
      {"then the data home",
       "",
       {{"ZEB_READING_DIR", ""}, {"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}},
       "/d/zeb-reading",
       Make::kWithParents},
      {"a relative data home is ignored",
       "",
       {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
       "/h/.local/share/zeb-reading",
       Make::kWithParents},
      {"home alone",
       "",
       {{"HOME", "/h"}},
       "/h/.local/share/zeb-reading",
       Make::kWithParents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_env = c.env;
    Settings settings;
    settings.folder = c.folder;
    launcher::StudentPlace place = launcher::student_place(settings, fake_env);
    EXPECT_EQ(place.path, c.path);
    EXPECT_EQ(place.make, c.make);
  }
}

// Numbers run from 1 to 99 without a leading zero, and any other name gives -1. Refusing "test01"
// keeps one name for each number, so the way back from number to name is exact.
TEST(LauncherArgsTest, TestFolderNames) {
  const std::pair<const char*, int> cases[] = {
      {"test1", 1},  {"test9", 9},   {"test10", 10},  {"test99", 99},
      {"test0", -1}, {"test01", -1}, {"test100", -1}, {"test", -1},
      {"testx", -1}, {"Test1", -1},  {"test1a", -1},  {"xtest1", -1}};
  for (const auto& [name, number] : cases) {
    EXPECT_EQ(launcher::test_number_of(name), number) << name;
    if (number > 0) {
      EXPECT_EQ(launcher::test_folder_name(number), name);
    }
  }
}

}  // namespace
}  // namespace launcher_test
