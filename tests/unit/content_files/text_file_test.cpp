// Reading content files: at most their first kMaxFileBytes, and only regular
// files, so that no file can exhaust memory or hold a program up.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "content/help_file.h"
#include "formats/text_file.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using TextFile = content_test::ContentTest;

// Writes a file of more than twice kMaxFileBytes, so a loader that ignored the limit would return
// over double the expected text. The expected size works out exactly because the limit is taken as
// a whole number of 64-byte lines; otherwise the cut would fall inside a line.
TEST_F(TextFile, ReadsNoMoreThanTheLimit) {
  const std::string line = std::string(62, 'x') + "\r\n";  // 64 bytes
  std::string bytes;
  for (size_t i = 0; i < 2 * kMaxFileBytes / line.size() + 3; ++i) {
    bytes += line;
  }
  dir.write("big.hlp", bytes);
  std::string text;
  ASSERT_EQ(load_text_file("big.hlp", text), FileRead::kOk);
  // kMaxFileBytes bytes on disk, each CR LF one newline in memory.
  EXPECT_EQ(text.size(), kMaxFileBytes / line.size() * (line.size() - 1));
  EXPECT_EQ(text.substr(0, 63), std::string(62, 'x') + "\n");
}

// The link has a relative name, so the test needs the working directory to be dir.path(). The
// check for a regular file applies to the target of a link, not to the link itself.
TEST_F(TextFile, ReadsAFileThroughALink) {
  dir.write("real.hlp", "one\r\ntwo\r\n");
  std::filesystem::create_symlink(dir.path() + "/real.hlp", "link.hlp");
  std::string text;
  ASSERT_EQ(load_text_file("link.hlp", text), FileRead::kOk);
  EXPECT_EQ(text, "one\ntwo\n");
}

// Lets a loader that waits on a pipe go on: after the grace time it opens
// the pipe for writing and closes it again, which gives the reader an end.
class PipeUnblocker {
 public:
  explicit PipeUnblocker(std::string path)
      : path_(std::move(path)), thread_([this] { serve(); }) {}
  ~PipeUnblocker() {
    {
      // Setting done_ under the mutex keeps the change from falling between the predicate check
      // and the wait in serve(), where the notification would be lost and join() held up until the
      // timeout.
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

 private:
  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!changed_.wait_for(lock, std::chrono::seconds(2),
                              [this] { return done_; })) {
      // O_NONBLOCK makes the open fail at once when no reader holds the pipe, so this thread
      // cannot get stuck itself. The loop then tries again after two more seconds.
      int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        ::close(fd);
      }
    }
  }

  std::string path_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  // Declared last because members are built in order of declaration: the thread uses the mutex,
  // the condition and done_ as soon as it starts.
  std::thread thread_;
};

struct OddFile {
  const char* what;
  void (*make)(const std::string& path);
};

// GoogleTest finds this by the argument's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const OddFile& c, std::ostream* out) {
  *out << c.what;
}

class NotARegularFile : public TextFile,
                        public ::testing::WithParamInterface<OddFile> {};

TEST_P(NotARegularFile, IsAReadErrorAtOnce) {
  std::string path = dir.path() + "/odd.hlp";
  GetParam().make(path);
  // Created after the pipe exists and destroyed at the end of the test, so a loader that blocks
  // fails the test instead of hanging it.
  PipeUnblocker unblocker(path);
  std::string text;
  EXPECT_EQ(load_text_file("odd.hlp", text), FileRead::kReadError);
}

TEST_P(NotARegularFile, EndsTheLoaderWithFatal8) {
  std::string path = dir.path() + "/odd.hlp";
  GetParam().make(path);
  PipeUnblocker unblocker(path);
  HelpBuffer help;
  EXPECT_EQ(exit_code_of([&] { HELP_FILE(help, "odd.hlp"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : I/O error HELP_FILE");
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    NotARegularFile,
    ::testing::Values(OddFile{"folder",
                              [](const std::string& path) {
                                std::filesystem::create_directory(path);
                              }},
                      OddFile{"link_to_a_device",
                              [](const std::string& path) {
                                std::filesystem::create_symlink("/dev/null",
                                                                path);
                              }},
                      OddFile{"pipe_without_a_writer",
                              [](const std::string& path) {
                                // A failed ASSERT returns from this lambda, not from the test that
                                // called it; the failure is still recorded.
                                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                              }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
