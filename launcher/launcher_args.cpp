/*
 * Turns the argument list into Settings, then picks the student folder from them. parse_args
 * records what was typed and stops at the first bad option; student_place takes the filled
 * Settings and falls back on the environment, which it reads through the get_env it is handed.
 * Neither opens or makes a folder: the Make value returned with the path says how much may be
 * created.
 */
#include "launcher/launcher_args.h"

#include <pwd.h>
#include <unistd.h>

namespace launcher {
namespace {

constexpr const char* kContentOption = "--content";
constexpr const char* kDataFolder = "zeb-reading";

bool is_set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

// The home folder: $HOME, else the user's entry in the password database.
std::string home_folder(GetEnv get_env) {
  const char* home = get_env("HOME");
  if (is_set(home)) {
    return home;
  }
  // The entry belongs to the C library and a later lookup may overwrite it; returning a
  // std::string copies the folder name out in time.
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && is_set(user->pw_dir) ? user->pw_dir : "";
}

}  // namespace

bool parse_args(const std::vector<std::string>& args,
                Settings& settings,
                std::string& why) {
  const std::string content_eq = std::string(kContentOption) + "=";
  bool options_end = false;
  std::vector<std::string> folders;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as folders; testing for empty first keeps arg[0] a
    // real character.
    if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
      folders.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--help" || arg == "-h") {
      settings.help = true;
    } else if (arg == "--version") {
      settings.version = true;
    } else if (arg == kContentOption) {
      if (i + 1 == args.size()) {
        why = std::string(kContentOption) + " needs a folder";
        return false;
      }
      // Steps over the value too, so "--content -x" takes "-x" as the folder, not as an option.
      settings.content = args[++i];
    } else if (arg.compare(0, content_eq.size(), content_eq) == 0) {
      settings.content = arg.substr(content_eq.size());
    } else {
      why = "unknown option " + arg;
      return false;
    }
  }
  if (folders.size() > 1) {
    why = "one student folder at most, not " + std::to_string(folders.size());
    return false;
  }
  if (!folders.empty()) {
    if (folders.front().empty()) {
      why = "an empty folder name";
      return false;
    }
    settings.folder = folders.front();
  }
  return true;
}

StudentPlace student_place(const Settings& settings, GetEnv get_env) {
  if (!settings.folder.empty()) {
    return {settings.folder, Make::kItself};
  }
  const char* named = get_env(kFolderVariable);
  if (is_set(named)) {
    return {named, Make::kItself};
  }
  // A relative XDG_DATA_HOME is invalid and ignored, as the base directory
  // rules say.
  const char* data_home = get_env("XDG_DATA_HOME");
  std::string base;
  if (is_set(data_home) && data_home[0] == '/') {
    base = data_home;
  } else {
    std::string home = home_folder(get_env);
    // Without this check an empty home would turn into "/.local/share" at the root of the file
    // system.
    if (home.empty()) {
      return {"", Make::kWithParents};
    }
    base = home + "/.local/share";
  }
  return {base + "/" + kDataFolder, Make::kWithParents};
}

}  // namespace launcher
