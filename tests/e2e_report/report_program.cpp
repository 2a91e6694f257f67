/*
 * Starts a program, waits for it and returns its exit status with the text of both streams. The
 * streams go through out.txt and err.txt in the current folder, not through pipes, so much output
 * on one cannot block the program; two runs at once in one folder would mix their files.
 * run_program puts the path of the built zeb_report before the arguments and leaves the rest to
 * run_command.
 */
#include "tests/e2e_report/report_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace report_e2e {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Finished run_command(const std::vector<std::string>& args) {
  // posix_spawnp wants writable char pointers, so the arguments are copied; the copy must stay
  // unchanged while argv points into it.
  std::vector<std::string> argv_strings = args;
  std::vector<char*> argv;
  for (std::string& arg : argv_strings) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "out.txt",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "err.txt",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Finished run;
  pid_t pid;
  // A program that cannot be started leaves status at -1, apart from the 128 of a signal.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) ==
      0) {
    int status;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = slurp("out.txt");
  run.err = slurp("err.txt");
  std::filesystem::remove("out.txt");
  std::filesystem::remove("err.txt");
  return run;
}

Finished run_program(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {std::string(ZEB_BIN_DIR) + "/zeb_report"};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_command(argv);
}

}  // namespace report_e2e
