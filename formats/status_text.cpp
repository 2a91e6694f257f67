/*
 * Finds a status by comparing values, not by position, since the codes have gaps (1 is followed by
 * 4). A code that matches no entry falls through to the blank text, so the result is never null.
 */
#include "formats/status_text.h"

#include "formats/score_file.h"

namespace {

struct StatusText {
  int status;
  const char* text;
};

constexpr StatusText kStatusTexts[] = {
    {STATUS_NONE, "No options in progress"},
    {STATUS_TEST_IN_PROGRESS, "Test Mode in progress"},
    {STATUS_TEST_COMPLETED, "Test Mode completed"},
    {STATUS_TUTORIAL_IN_PROGRESS, "Tutorial Mode in progress"},
    {STATUS_TUTORIAL_COMPLETED, "Tutorial Mode completed"},
};

constexpr const char* kUnknownStatusText = " ";

}  // namespace

const char* status_text(int status) {
  for (const StatusText& entry : kStatusTexts) {
    if (entry.status == status) {
      return entry.text;
    }
  }
  return kUnknownStatusText;
}
