// Runs code under a file size limit for this process, so that a write past
// `bytes` fails (with SIGXFSZ ignored it returns an error instead of ending
// the process); the old limit is back afterwards.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

template <typename Code>
auto under_file_size_limit(rlim_t bytes, Code code) -> decltype(code()) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  auto result = code();
  setrlimit(RLIMIT_FSIZE, &old);
  return result;
}

}  // namespace testing_support
