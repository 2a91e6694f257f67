// The score report as zeb_rs prints it, from the one golden file that the
// in-process tests and the printing tests compare with
// (tests/support/golden/score_report.txt).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

// The report of the case named in the golden file; a missing case fails the
// test and gives an empty report.
inline std::string golden_report(const std::string& name) {
  std::ifstream in(std::string(ZEB_SOURCE_DIR) +
                   "/tests/support/golden/score_report.txt");
  const std::string file(std::istreambuf_iterator<char>(in), {});
  const std::string header = "=== " + name + "\n";
  size_t at = file.rfind(header, 0) == 0 ? 0 : file.find("\n" + header);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no report \"" << name << "\" in the golden file";
    return "";
  }
  const size_t start = (at == 0 ? 0 : at + 1) + header.size();
  // The line feed before the closing "===" line is the report's last.
  const size_t end = file.find("\n===", start - 1);
  if (end == std::string::npos) {
    ADD_FAILURE() << "report \"" << name << "\" is not closed by a === line";
    return "";
  }
  return file.substr(start, end + 1 - start);
}

}  // namespace testing_support
