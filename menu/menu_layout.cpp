#include "menu/menu_layout.h"

#include <cstring>

#include "content/score_file.h"

namespace menu {
namespace {

struct StatusEntry {
  int status;
  const char* text;
  const char* letters;
};

constexpr StatusEntry kStatusTable[] = {
    {STATUS_NONE, "No options in progress", "abdf"},
    {STATUS_TEST_IN_PROGRESS, "Test Mode in progress", "abf"},
    {STATUS_TEST_COMPLETED, "Test Mode completed", "acef"},
    {STATUS_TUTORIAL_IN_PROGRESS, "Tutorial Mode in progress", "adf"},
    {STATUS_TUTORIAL_COMPLETED, "Tutorial Mode completed", "acef"},
};

constexpr StatusEntry kUnknownStatus = {-1, " ", "af"};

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
  layout.status_text = entry.text;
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
