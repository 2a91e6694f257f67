/*
 * Runs the launcher from arguments to exit status. run parses the arguments, opens the content
 * folder and then the student folder, has prepare_student fill the latter, and starts the program
 * that first_program picks. Each step needs the result of the one before, and the first failure
 * ends the run with a one-line message on err. Failures after parsing go through cannot, which
 * also supplies the exit status.
 */
#include "launcher/launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "launcher/folder_handle.h"
#include "launcher/start_program.h"
#include "launcher/student_folder.h"
#include "zeb_version.h"

namespace launcher {
namespace {

constexpr const char* kName = "zeb-reading";

const char* const kHelp =
    "Usage: zeb-reading [--content DIR] [FOLDER]\n"
    "       zeb-reading --help | --version\n"
    "\n"
    "Prepares the student folder FOLDER (by default $ZEB_READING_DIR, else\n"
    "$XDG_DATA_HOME/zeb-reading, that is ~/.local/share/zeb-reading) with\n"
    "the content of every practice test, and starts the test chooser or the\n"
    "menu in it. Content files are refreshed where they changed; the score\n"
    "file sr_zeb.dat is never overwritten and history/ is kept.\n"
    "\n"
    "  --content DIR  take the content from DIR instead of the package's\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Exit status: 0 when the student leaves with Esc, 1 when a folder cannot\n"
    "be made or written, 2 for a usage error, else the program's own status.\n"
    "See zeb-reading(1).\n";

int cannot(std::ostream& err,
           const std::string& folder,
           const std::string& why) {
  err << kName << ": " << folder << ": " << why << "\n";
  return kCannotPrepare;
}

}  // namespace

Places installed_places(const std::string& launcher_folder) {
  // An executable "menu" beside the launcher means that the programs share its folder; otherwise
  // they are found by the relative path set at build time. Both ZEB_ macros must be string
  // literals, since they are joined to "/" by the compiler.
  const std::string beside = launcher_folder + "/menu";
  if (::access(beside.c_str(), X_OK) == 0) {
    return {launcher_folder, launcher_folder + "/" ZEB_CONTENT_FROM_BIN};
  }
  return {launcher_folder + "/" ZEB_PROGRAMS_FROM_BIN,
          launcher_folder + "/" ZEB_CONTENT_FROM_BIN};
}

int run(const std::vector<std::string>& args,
        const Places& places,
        GetEnv get_env,
        std::ostream& out,
        std::ostream& err) {
  Settings settings;
  std::string why;
  if (!parse_args(args, settings, why)) {
    err << kName << ": " << why << "\nTry '" << kName << " --help'.\n";
    return kUsageError;
  }
  if (settings.help) {
    out << kHelp;
    return kLeft;
  }
  if (settings.version) {
    out << kName << " " << ZEB_VERSION << "\n";
    return kLeft;
  }
  const std::string content_path =
      settings.content.empty() ? places.content : settings.content;
  // Opened with Make::kNo and before the student folder, so a mistyped --content is reported
  // without making any folder.
  Folder content = FolderOpener::open(content_path, Make::kNo, why);
  if (!content.is_open()) {
    return cannot(err, content_path, why);
  }
  StudentPlace place = student_place(settings, get_env);
  if (place.path.empty()) {
    return cannot(err, "~/.local/share/zeb-reading",
                  "no home folder (set HOME or name a FOLDER)");
  }
  Folder student = FolderOpener::open(place.path, place.make, why);
  if (!student.is_open()) {
    return cannot(err, place.path, why);
  }
  // Filled by prepare_student and handed on to first_program, so it has to outlive the
  // preparation.
  Folder first_test;
  Failure failure;
  if (!prepare_student(content, student, first_test, failure)) {
    return cannot(err, failure.folder, failure.why);
  }
  FirstProgram program = first_program(places.programs, student, first_test);
  if (program.path.empty()) {
    return cannot(err, places.programs, "holds no menu program");
  }
  int status = run_first_program(program);
  // Negative means that the program could not be started, with the reason in errno; other values
  // are passed on as the launcher's own status.
  if (status < 0) {
    return cannot(
        err, program.path,
        std::string("cannot be started (") + std::strerror(errno) + ")");
  }
  return status;
}

}  // namespace launcher
