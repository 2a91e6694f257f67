// Numbers in content files stand in three-column fields, right-aligned:
// blanks are skipped and the digits up to the first non-digit are taken; a
// blank or non-numeric field reads as 0.
#pragma once

// The field that starts at the 1-based column of the line; only its three
// columns are read.
int field_at(const char* line, int column);

// The number at the start of a line: leading blanks, then digits.
int leading_number(const char* line);
