// Local time as UTC for the life of a test, so that dates made from a fixed
// clock read the same on every machine.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_support {

// Sets TZ to UTC and puts back what was there (or nothing) afterwards.
class UtcZone {
 public:
  UtcZone() {
    const char* tz = std::getenv("TZ");
    had_ = tz != nullptr;
    old_ = had_ ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~UtcZone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  UtcZone(const UtcZone&) = delete;
  UtcZone& operator=(const UtcZone&) = delete;

 private:
  std::string old_;
  bool had_ = false;
};

}  // namespace testing_support
