/*
 * Gives the printer tests four helpers: a real cupsd kept in its own temporary folder, a TCP
 * listener that records what a queue sends, a server that takes requests and never completes an
 * answer, and an address where nothing listens. A test calls use_in_this_process first, so that
 * the CUPS client library finds the chosen server, and then makes its queues and prints. Bytes
 * travel from cupsd's raw queue to the listener, whose thread stores one job per connection for
 * the test to wait for. Both serving threads sleep in poll and end when a byte arrives on their
 * stop pipe.
 */
#include "tests/unit/printer/throwaway_spooler.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

// Must stay outside the namespace; inside, it would declare a different variable.
extern char** environ;

namespace spooler_test {
namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";

std::string make_folder(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
  char* made = ::mkdtemp(pattern.data());
  return made != nullptr ? std::string(made) : std::string();
}

// Starts argv with the environment plus `extra`, output to `log`; returns
// the child's pid or -1.
pid_t spawn(const std::vector<std::string>& argv,
            const std::vector<std::string>& extra,
            const std::string& log) {
  // Inherited entries whose key is in `extra` are left out, so no key appears twice. With
  // "HOME=/root" inherited and "HOME=/tmp/x" in `extra`, only the second is passed on.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    std::string key = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra) {
      replaced = replaced || x.substr(0, x.find('=')) == key;
    }
    // A destination named in the environment would win over the default.
    if (!replaced && key != "LPDEST" && key != "PRINTER") {
      env.push_back(entry);
    }
  }
  env.insert(env.end(), extra.begin(), extra.end());
  // These pointers lead into argv and env, so neither may change from here until execve has run.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);
  for (const std::string& e : env) {
    envp.push_back(const_cast<char*>(e.c_str()));
  }
  envp.push_back(nullptr);
  // All strings are built before the fork: another thread may hold the allocator's lock at this
  // moment, and the child could then hang on its first allocation.
  pid_t pid = ::fork();
  if (pid == 0) {
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::close(fd);
    }
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  // A failed execve doesn't show here; the child exits with 127 and the caller learns of it from
  // waitpid.
  return pid;
}

// execve doesn't search PATH, so the full path is found here. If no folder has the tool, the bare
// name is returned and counts as a path relative to the current folder.
std::string tool_path(const std::string& name) {
  for (const char* dir : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
    std::string path = dir + name;
    if (::access(path.c_str(), X_OK) == 0) {
      return path;
    }
  }
  return name;
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

// A listener on 127.0.0.1 at a port the kernel picks, and the pipe that
// stops the thread serving it. Returns the port, or 0 when a step failed;
// what was opened is in `listener` and `stop_pipe` for close_listener.
int open_listener(int backlog, int& listener, int (&stop_pipe)[2]) {
  // Close-on-exec keeps these descriptors out of cupsd and the tools started later, which would
  // otherwise hold the port open.
  listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  // The steps stop at the first failure. The pipe comes last, so the caller's stop_pipe must
  // already hold negative values for close_listener to skip it after an earlier failure.
  // getsockname replaces port 0 with the one the kernel picked.
  if (listener < 0 ||
      ::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener, backlog) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) !=
          0 ||
      ::pipe2(stop_pipe, O_CLOEXEC) != 0) {
    return 0;
  }
  return ntohs(address.sin_port);
}

// Wakes the serving thread through the stop pipe and waits for it, then
// closes the listener and both ends of the pipe.
void close_listener(std::thread& thread,
                    int listener,
                    const int (&stop_pipe)[2]) {
  // No thread was started if open_listener failed. Otherwise the join must come before the closes,
  // or the thread could poll a descriptor number that has been given to something else.
  if (thread.joinable()) {
    char stop = 's';
    (void)!::write(stop_pipe[1], &stop, 1);
    thread.join();
  }
  for (int fd : {listener, stop_pipe[0], stop_pipe[1]}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }
}

}  // namespace

// ---- ByteCatcher

ByteCatcher::ByteCatcher() {
  port_ = open_listener(8, listener_, stop_pipe_);
  // Started in the body, when all members that serve uses have been constructed.
  if (port_ > 0) {
    thread_ = std::thread([this] { serve(); });
  }
}

ByteCatcher::~ByteCatcher() {
  close_listener(thread_, listener_, stop_pipe_);
}

// Takes one connection at a time, so jobs are stored in the order they were accepted; others wait
// in the listen backlog. Both polls also watch the stop pipe, so the destructor isn't held up by a
// sender that stays connected.
void ByteCatcher::serve() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    // The stop byte is never read, so the pipe stays readable for whichever poll comes next.
    if (fds[1].revents != 0) {
      return;
    }
    int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      continue;
    }
    // One connection is one job: everything up to the sender's close.
    std::string bytes;
    char buffer[4096];
    for (;;) {
      pollfd in[2] = {{connection, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
      if (::poll(in, 2, -1) < 0 && errno == EINTR) {
        continue;
      }
      // Stopping in the middle of a job discards what has arrived of it.
      if (in[1].revents != 0) {
        ::close(connection);
        return;
      }
      ssize_t n = ::read(connection, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      // A read error ends the job just as the sender's close does; a connection that sent nothing
      // counts as an empty job.
      if (n <= 0) {
        break;
      }
      bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(connection);
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(bytes);
    arrived_.notify_all();
  }
}

// Returns true at once if enough jobs came before the call, and false when the time runs out
// first.
bool ByteCatcher::wait_for_jobs(size_t count, int timeout_ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return arrived_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                           [&] { return jobs_.size() >= count; });
}

std::vector<std::string> ByteCatcher::jobs() {
  // The copy is made under the lock, so the caller can read it while the thread adds more jobs.
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_;
}

// ---- ThrowawaySpooler

ThrowawaySpooler::ThrowawaySpooler() {
  // Each failure leaves its reason in why_not_ and returns instead of throwing, so that a test can
  // skip itself.
  if (::geteuid() != 0) {
    why_not_ = "the throwaway spooler runs its backends as lp: needs root";
    return;
  }
  if (::access(kCupsd, X_OK) != 0) {
    why_not_ = "cupsd is not installed (scripts/setup.sh installs it)";
    return;
  }
  folder_ = make_folder("zeb-spooler");
  if (folder_.empty()) {
    why_not_ = "cannot make a temporary folder";
    return;
  }
  socket_ = folder_ + "/cups.sock";
  // The backends run as lp and must reach the spool files inside.
  ::chmod(folder_.c_str(), 0755);
  if (!write_config()) {
    why_not_ = "cannot write the spooler's configuration in " + folder_;
    return;
  }
  // With -f cupsd stays in the foreground, so pid_ is the server itself and not a parent that
  // exits early.
  pid_ = spawn({kCupsd, "-f", "-c", folder_ + "/etc/cupsd.conf", "-s",
                folder_ + "/etc/cups-files.conf"},
               {}, folder_ + "/log/cupsd.out");
  if (pid_ <= 0 || !wait_until_answering(10000)) {
    why_not_ = "cupsd did not start; see " + folder_ + "/log";
    stop();
  }
}

ThrowawaySpooler::~ThrowawaySpooler() {
  // cupsd must end first, since it goes on writing to the folder while it runs.
  stop();
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

bool ThrowawaySpooler::write_config() {
  // Parents come before their children, as mkdir makes one level only. The log folder must exist
  // before spawn opens its output file there.
  for (const char* sub :
       {"etc", "spool", "spool/tmp", "cache", "state", "log", "home"}) {
    if (::mkdir((folder_ + "/" + sub).c_str(), 0755) != 0) {
      return false;
    }
  }
  // Each path points into the folder, which keeps this cupsd apart from an installed one. The
  // policy asks for no login, so lpadmin runs without a password.
  const std::string& d = folder_;
  return write_file(d + "/etc/cups-files.conf", "ServerRoot " + d +
                                                    "/etc\n"
                                                    "RequestRoot " +
                                                    d +
                                                    "/spool\n"
                                                    "TempDir " +
                                                    d +
                                                    "/spool/tmp\n"
                                                    "CacheDir " +
                                                    d +
                                                    "/cache\n"
                                                    "StateDir " +
                                                    d +
                                                    "/state\n"
                                                    "AccessLog " +
                                                    d +
                                                    "/log/access_log\n"
                                                    "ErrorLog " +
                                                    d +
                                                    "/log/error_log\n"
                                                    "PageLog " +
                                                    d +
                                                    "/log/page_log\n"
                                                    "SystemGroup root\n") &&
         write_file(d + "/etc/cupsd.conf", "Listen " + socket_ +
                                               "\n"
                                               "Browsing No\n"
                                               "WebInterface No\n"
                                               "LogLevel info\n"
                                               "<Location />\n"
                                               "  Order allow,deny\n"
                                               "  Allow all\n"
                                               "</Location>\n"
                                               "<Policy default>\n"
                                               "  <Limit All>\n"
                                               "    Order deny,allow\n"
                                               "  </Limit>\n"
                                               "</Policy>\n");
}

bool ThrowawaySpooler::wait_until_answering(int timeout_ms) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and its last byte is left alone, so the path stays terminated.
  // "/tmp/zeb-spooler-XXXXXX/cups.sock" has 33 characters, well within the field.
  std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
  // Sleeps 20 ms between tries, so a limit of 10000 means at most 500 of them.
  for (int waited = 0; waited < timeout_ms; waited += 20) {
    int status;
    // cupsd has already exited and is now reaped. Clearing pid_ keeps stop from signalling a
    // process that may since have taken the number.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    // Each try gets a new socket, because one whose connect failed can't be relied on for another.
    // Until cupsd listens, connect simply fails.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address),
                              sizeof address) == 0;
    ::close(fd);
    if (answered) {
      return true;
    }
    ::usleep(20000);
  }
  return false;
}

void ThrowawaySpooler::stop() {
  // Makes a second call harmless, as when the constructor gave up and the destructor follows.
  if (pid_ <= 0) {
    return;
  }
  ::kill(pid_, SIGTERM);
  // cupsd gets about ten seconds to end by itself. SIGKILL can't be caught, so the blocking wait
  // after it does return.
  for (int waited = 0; waited < 10000; waited += 20) {
    int status;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    ::usleep(20000);
  }
  ::kill(pid_, SIGKILL);
  int status;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::vector<std::string> ThrowawaySpooler::client_env() const {
  // The CUPS library reads user settings below HOME; an empty one keeps a personal default printer
  // out of the tests.
  return {"CUPS_SERVER=" + socket_, "HOME=" + folder_ + "/home"};
}

// Changes the whole process and restores nothing; the helper that called last is the one in
// effect.
void ThrowawaySpooler::use_in_this_process() const {
  ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  ::setenv("HOME", (folder_ + "/home").c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  // The client library keeps the server it first found: make it look again.
  cupsSetServer(nullptr);
}

bool ThrowawaySpooler::run_tool(const std::vector<std::string>& argv) const {
  std::vector<std::string> args = argv;
  // argv must not be empty, as its first element is the tool's name.
  args[0] = tool_path(args[0]);
  pid_t pid = spawn(args, client_env(), folder_ + "/log/tools.out");
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) {
    return false;
  }
  // Death by signal, a non-zero exit and the 127 of a failed execve all count as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ThrowawaySpooler::add_raw_queue(const std::string& name, int port) const {
  // After -p, -E enables the queue and makes it accept jobs; before it, the same option would ask
  // for encryption. The raw model sends the bytes on unfiltered, so ByteCatcher can compare them
  // exactly.
  return run_tool({"lpadmin", "-p", name, "-E", "-v",
                   "socket://127.0.0.1:" + std::to_string(port), "-m", "raw"});
}

bool ThrowawaySpooler::make_default(const std::string& name) const {
  return run_tool({"lpadmin", "-d", name});
}

std::vector<SpooledJob> ThrowawaySpooler::jobs() const {
  std::vector<SpooledJob> result;
  // A host that starts with '/' is taken as a socket path, and the port number then plays no part.
  // A failed connection gives the same empty list as a spooler without jobs.
  http_t* http = httpConnect2(socket_.c_str(), 631, nullptr, AF_UNSPEC,
                              HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr);
  if (http == nullptr) {
    return result;
  }
  cups_job_t* jobs = nullptr;
  // Asks for jobs of all users and states; a job already printed would be missing from the active
  // ones.
  int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < count; ++i) {
    // Title and format can be null, which a std::string can't be built from. They are copied
    // before cupsFreeJobs releases them.
    result.push_back({jobs[i].title ? jobs[i].title : "",
                      jobs[i].format ? jobs[i].format : ""});
  }
  cupsFreeJobs(count, jobs);
  httpClose(http);
  return result;
}

// ---- StalledSpooler

StalledSpooler::StalledSpooler(Stall stall)
    : stall_(stall), home_(make_folder("zeb-stalled")) {
  port_ = open_listener(16, listener_, stop_pipe_);
  if (port_ > 0) {
    thread_ = std::thread([this] { serve(); });
  }
}

StalledSpooler::~StalledSpooler() {
  // The thread has to be joined before the members it uses go away.
  close_listener(thread_, listener_, stop_pipe_);
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

void StalledSpooler::serve() {
  // Slot 0 the stop pipe, 1 the listener, then the connections.
  std::vector<pollfd> fds = {{stop_pipe_[0], POLLIN, 0},
                             {listener_, POLLIN, 0}};
  // requests[i - 2] belongs to fds[i]. Nothing is erased from either vector while serving, so the
  // two stay in step.
  std::vector<std::string> requests;
  for (;;) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    if (fds[0].revents != 0) {
      break;
    }
    if ((fds[1].revents & POLLIN) != 0) {
      int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection >= 0) {
        // The new slot has revents 0, so the loop below passes over it until the next poll.
        fds.push_back({connection, POLLIN, 0});
        requests.emplace_back();
        // Only the counter needs the lock: the test thread reads it through connections(), while
        // fds and requests stay within this thread.
        std::lock_guard<std::mutex> lock(mutex_);
        ++connections_;
      }
    }
    for (size_t i = 2; i < fds.size(); ++i) {
      if (fds[i].revents == 0) {
        continue;
      }
      char buffer[4096];
      ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        // The client has gone: stop watching it, keep it open.
        fds[i].events = 0;
        continue;
      }
      std::string& request = requests[i - 2];
      // Looking both before and after the append finds the one read that completes the headers,
      // even if the blank line is split between two reads. The answer is therefore sent once, and
      // later body bytes don't repeat it.
      bool had_headers = request.find("\r\n\r\n") != std::string::npos;
      request.append(buffer, static_cast<size_t>(n));
      if (stall_ == Stall::kPartialBody && !had_headers &&
          request.find("\r\n\r\n") != std::string::npos) {
        // Promises 100000 bytes and sends one, so the client waits for the other 99999.
        const std::string answer =
            "HTTP/1.1 200 OK\r\n"
            "Content-Type: application/ipp\r\n"
            "Content-Length: 100000\r\n"
            "\r\n"
            "\x02";
        (void)!::write(fds[i].fd, answer.data(), answer.size());
      }
    }
  }
  // Connections are closed only now, because an earlier close would end the client's wait. Slots 0
  // and 1 are left to close_listener.
  for (size_t i = 2; i < fds.size(); ++i) {
    ::close(fds[i].fd);
  }
}

std::vector<std::string> StalledSpooler::client_env() const {
  return {"CUPS_SERVER=127.0.0.1:" + std::to_string(port_), "HOME=" + home_};
}

void StalledSpooler::use_in_this_process() const {
  std::string server = "127.0.0.1:" + std::to_string(port_);
  ::setenv("CUPS_SERVER", server.c_str(), 1);
  ::setenv("HOME", home_.c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  // A server name saved by the library for an earlier helper would win over the new CUPS_SERVER.
  cupsSetServer(nullptr);
}

int StalledSpooler::connections() {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_;
}

// ---- NoSpooler

NoSpooler::NoSpooler() : folder_(make_folder("zeb-nospooler")) {}

NoSpooler::~NoSpooler() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> NoSpooler::client_env() const {
  // No code here creates this socket, so a connect fails at once instead of waiting.
  return {"CUPS_SERVER=" + folder_ + "/no-cups.sock", "HOME=" + folder_};
}

void NoSpooler::use_in_this_process() const {
  ::setenv("CUPS_SERVER", (folder_ + "/no-cups.sock").c_str(), 1);
  ::setenv("HOME", folder_.c_str(), 1);
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  cupsSetServer(nullptr);
}

}  // namespace spooler_test
