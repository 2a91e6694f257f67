// The launcher's command line and the places it takes from the environment.
#pragma once

#include <string>
#include <vector>

#include "launcher/folder_handle.h"

namespace launcher {

// The environment variable that names the student folder.
constexpr const char* kFolderVariable = "ZEB_READING_DIR";

struct Settings {
  bool help = false;
  bool version = false;
  std::string content;  // --content DIR: the package's content root
  std::string folder;   // the FOLDER argument
};

// Reads the arguments after the program name; false with the reason on a
// usage error.
bool parse_args(const std::vector<std::string>& args,
                Settings& settings,
                std::string& why);

// The student folder and how far it may be made: the argument, else the
// variable, else the user's data folder ($XDG_DATA_HOME/zeb-reading, by
// default ~/.local/share/zeb-reading), whose missing parents are made too.
// An empty path when none can be found.
struct StudentPlace {
  std::string path;
  Make make = Make::kItself;
};
using GetEnv = const char* (*)(const char*);
StudentPlace student_place(const Settings& settings, GetEnv get_env);

}  // namespace launcher
