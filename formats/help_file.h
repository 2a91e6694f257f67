// Help files: a page table on line 1 and pages of text. The table holds
// the first file line of each of the nine pages in three-column fields,
// then from column 28 their last lines.
#pragma once

#include "formats/text_buffer.h"

// First and last file line of a page, from the page table (0 when unset or
// for a page outside the table).
int help_page_first(const TextBuffer& buffer, int page);
int help_page_last(const TextBuffer& buffer, int page);
