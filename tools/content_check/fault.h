// A fault the content checker found: which file, which line (0 for the file
// as a whole), which rule it breaks and what it found.
#pragma once

#include <string>
#include <vector>

namespace content_check {

struct Fault {
  std::string file;
  int line;
  std::string rule;
  std::string detail;  // what was found, when it helps
};

class FaultList {
 public:
  void add(const std::string& file,
           int line,
           const std::string& rule,
           const std::string& detail = "") {
    faults_.push_back({file, line, rule, detail});
  }
  const std::vector<Fault>& all() const { return faults_; }
  bool empty() const { return faults_.empty(); }

 private:
  std::vector<Fault> faults_;
};

// "file:line: rule (detail)", the line left out when it is 0.
std::string format_fault(const Fault& fault);

}  // namespace content_check
