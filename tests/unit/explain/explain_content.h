// The texts that the Explanation Mode tests look for, set on the fixture
// content model so that they stand as the tests expect: passage k's line i
// reads "Line i of fixture passage k.", help line i of zeb_rx.hlp reads
// "Help line i of zeb_rx.hlp." (page 0 lines 2 to 21, page 1 lines 22 to
// 26).
#pragma once

#include <string>
#include <vector>

#include "tests/unit/content_files/content_fixture.h"

namespace explain_testing {

inline void use_own_texts(content_fixture::Model& model) {
  for (int k = 1; k <= 4; ++k) {
    std::vector<std::string>& lines = model.passage[k];
    lines = {"80  Fixture passage " + std::to_string(k)};
    for (int i = 2; i <= 81; ++i) {
      lines.push_back("Line " + std::to_string(i) + " of fixture passage " +
                      std::to_string(k) + ".");
    }
  }
  std::vector<std::string> help{content_fixture::page_table({2, 22}, {21, 26})};
  for (int i = 2; i <= 26; ++i) {
    help.push_back("Help line " + std::to_string(i) + " of zeb_rx.hlp.");
  }
  model.help["zeb_rx.hlp"] = help;
}

}  // namespace explain_testing
