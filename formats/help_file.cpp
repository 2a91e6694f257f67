#include "formats/help_file.h"

#include "formats/content_limits.h"
#include "formats/field_reader.h"

namespace {

constexpr int kLastLinesColumn = 28;

// A page number or line number from the table, 0 when it is not one the
// buffer can show.
int page_field(const TextBuffer& buffer, int page, int first_column) {
  if (page < 0 || page >= kHelpPageCount) {
    return 0;
  }
  return field_at(buffer.line(1), first_column + 3 * page);
}

}  // namespace

int help_page_first(const TextBuffer& buffer, int page) {
  return page_field(buffer, page, 1);
}

int help_page_last(const TextBuffer& buffer, int page) {
  return page_field(buffer, page, kLastLinesColumn);
}
