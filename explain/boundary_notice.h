// The notice at either end of the test, in window 3.
#pragma once

namespace explain_mode {

enum Notice {
  kNoticeFirstQuestion = 2,
  kNoticeLastQuestion = 3,
};

// Shows the notice until Space or Esc and returns that key's character.
int BOUNDARY_NOTICE(int notice);

}  // namespace explain_mode
