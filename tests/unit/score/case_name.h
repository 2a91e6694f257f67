// Test names from a case's `what`, so that each case of a table reads as
// what it checks.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace score_test {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name;
    for (char c : std::string(info.param.what)) {
      name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
  }
};

}  // namespace score_test
