// The two pages beside the score screen: the score by reading skill (F3)
// and the pacing of the test (F4). Each covers the screen until the same key
// or Esc closes it; the other page's key goes straight to that page.
#pragma once

#include <string>

namespace score {

// What SHOW_ANALYSIS returns for the two page keys.
constexpr int kSkillsRequested = 3;
constexpr int kPacingRequested = 4;

// Windows 5 and 6, over the whole screen; made at start-up.
void make_side_windows();

// Shows the page that the request names and returns when it is closed;
// the score screen under it is as it was.
void show_side_page(int request);

// The page lines, 23 rows of at most 77 characters, for the tests and the
// screen alike.
std::string skill_page_text();
std::string pacing_page_text();

}  // namespace score
