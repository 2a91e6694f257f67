// A print spooler of the test's own: cupsd started as a child of the test in
// a temporary folder with its own configuration, socket and spool, and a
// listener on 127.0.0.1 that stands in for the printer, so that a test reads
// back the exact bytes printed. The machine's own spooler is never touched.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace spooler_test {

// A printer on a loopback socket: takes connections and keeps what each one
// sent, one entry per job.
class ByteCatcher {
 public:
  ByteCatcher();
  ~ByteCatcher();
  ByteCatcher(const ByteCatcher&) = delete;
  ByteCatcher& operator=(const ByteCatcher&) = delete;

  int port() const { return port_; }
  // Waits until `count` jobs have arrived whole; false after timeout_ms.
  bool wait_for_jobs(size_t count, int timeout_ms);
  std::vector<std::string> jobs();

 private:
  void serve();

  int listener_ = -1;
  int port_ = 0;
  int stop_pipe_[2] = {-1, -1};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> jobs_;
  std::thread thread_;
};

// One job as the spooler lists it.
struct SpooledJob {
  std::string title;
  std::string format;
};

class ThrowawaySpooler {
 public:
  // Starts cupsd and waits until it answers; see ready() and why_not().
  ThrowawaySpooler();
  // Stops cupsd by its process id and removes the folder.
  ~ThrowawaySpooler();
  ThrowawaySpooler(const ThrowawaySpooler&) = delete;
  ThrowawaySpooler& operator=(const ThrowawaySpooler&) = delete;

  bool ready() const { return pid_ > 0; }
  const std::string& why_not() const { return why_not_; }
  const std::string& folder() const { return folder_; }
  const std::string& socket_path() const { return socket_; }
  // What a client of this spooler needs: CUPS_SERVER and HOME.
  std::vector<std::string> client_env() const;
  // Points this process's CUPS client at the spooler.
  void use_in_this_process() const;

  // lpadmin, cupsenable and friends with the client environment; true when
  // the tool ended with status 0.
  bool run_tool(const std::vector<std::string>& argv) const;
  // A raw queue (bytes go to the device unchanged) on the catcher's port.
  bool add_raw_queue(const std::string& name, int port) const;
  bool make_default(const std::string& name) const;

  // Every job the spooler holds or has held.
  std::vector<SpooledJob> jobs() const;

 private:
  bool write_config();
  bool wait_until_answering(int timeout_ms);
  void stop();

  std::string folder_;
  std::string socket_;
  std::string why_not_;
  pid_t pid_ = -1;
};

// A spooler that hangs: a listener on 127.0.0.1 that takes connections and
// reads what comes, and either never answers or answers with HTTP headers
// that promise a long body and then sends one byte of it. Connections stay
// open until the listener is stopped.
class StalledSpooler {
 public:
  enum class Stall { kSilent, kPartialBody };
  explicit StalledSpooler(Stall stall);
  // Stops the listener and closes every connection.
  ~StalledSpooler();
  StalledSpooler(const StalledSpooler&) = delete;
  StalledSpooler& operator=(const StalledSpooler&) = delete;

  bool ready() const { return port_ > 0; }
  // CUPS_SERVER=127.0.0.1:port, and a HOME of its own.
  std::vector<std::string> client_env() const;
  void use_in_this_process() const;
  // Connections taken so far.
  int connections();

 private:
  void serve();

  Stall stall_;
  int listener_ = -1;
  int port_ = 0;
  int stop_pipe_[2] = {-1, -1};
  std::string home_;
  std::mutex mutex_;
  int connections_ = 0;
  std::thread thread_;
};

// A socket path where no spooler listens, in a folder of its own.
class NoSpooler {
 public:
  NoSpooler();
  ~NoSpooler();
  std::vector<std::string> client_env() const;
  void use_in_this_process() const;

 private:
  std::string folder_;
};

}  // namespace spooler_test
