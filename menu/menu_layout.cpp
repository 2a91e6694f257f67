#include "menu/menu_layout.h"

#include <cstring>

#include "formats/score_file.h"
#include "formats/status_text.h"

namespace menu {
namespace {

// The status texts are the score file's own (content/status_text).
struct StatusEntry {
  int status;
  const char* letters;
};

constexpr StatusEntry kStatusTable[] = {
    {STATUS_NONE, "abdf"},
    {STATUS_TEST_IN_PROGRESS, "abf"},
    {STATUS_TEST_COMPLETED, "acef"},
    {STATUS_TUTORIAL_IN_PROGRESS, "adf"},
    {STATUS_TUTORIAL_COMPLETED, "acef"},
};

constexpr StatusEntry kUnknownStatus = {-1, "af"};

const StatusEntry& entry_for(int status) {
  for (const StatusEntry& entry : kStatusTable) {
    if (entry.status == status) {
      return entry;
    }
  }
  return kUnknownStatus;
}

}  // namespace

MenuLayout layout_for_status(int status) {
  const StatusEntry& entry = entry_for(status);
  MenuLayout layout{};
  layout.status_text = status_text(status);
  layout.letters = entry.letters;
  // The letters name the options, so the rows and indexes follow from them.
  for (const char* p = entry.letters; *p != '\0'; ++p) {
    for (int option = 0; option < kOptionCount; ++option) {
      if (kOptions[option].letter == *p) {
        layout.options[layout.count] = option;
        layout.rows[layout.count] = option_row(option);
        ++layout.count;
      }
    }
  }
  return layout;
}

}  // namespace menu
