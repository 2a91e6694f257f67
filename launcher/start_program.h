// Starting the package's first screen in the prepared folder and waiting for
// it, as a shell would, with the student's exits turned into success.
#pragma once

#include <string>

#include "launcher/folder_handle.h"

namespace launcher {

// The program the student meets first and the folder it runs in.
struct FirstProgram {
  std::string path;      // empty when the program folder holds none
  const Folder* folder;  // its working folder
};

// The test chooser in the student folder where it is built, else the menu
// in test 1's folder (else, in a build without the menu, Clear Score File).
FirstProgram first_program(const std::string& programs,
                           const Folder& student,
                           const Folder& first_test);

// Runs it and waits for its end: 0 when the student left with Esc (at the
// menu, the chooser or the title screen), else its own exit status, or
// 128 + the signal that ended it. -1 with errno when it cannot be started.
int run_first_program(const FirstProgram& program);

}  // namespace launcher
