// Passage files: a heading line that begins with the count N of the text
// lines after it, then the text.
#pragma once

#include <string>

#include "formats/content_limits.h"
#include "formats/file_names.h"
#include "formats/text_buffer.h"

// Fills the buffer from the file's text and blanks the lines the passage
// does not fill, so that a longer passage loaded before does not show
// through. Returns the last line filled.
int fill_passage(TextBuffer& buffer, const std::string& text);

// N from the heading line, kept within what a passage buffer holds.
int passage_count(const TextBuffer& buffer);
