// The zeb-reading command: prepares the student's folder from the package's
// content and starts the first screen in it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "launcher/launcher_args.h"

namespace launcher {

enum LauncherExit {
  kLeft = 0,           // the student left with Esc
  kCannotPrepare = 1,  // a folder could not be made, read or written
  kUsageError = 2,
};

// Where the package's parts are: its programs and its content root.
struct Places {
  std::string programs;
  std::string content;
};

// The installed places seen from the launcher's own folder: the programs
// beside it when it runs from the build tree, else the package's private
// program folder; the content in the package's data folder.
Places installed_places(const std::string& launcher_folder);

// The whole command. Messages go to err; --help and --version to out.
int run(const std::vector<std::string>& args,
        const Places& places,
        GetEnv get_env,
        std::ostream& out,
        std::ostream& err);

}  // namespace launcher
