// The side file "zr_test.dat" of a test's content folder: which of the
// package's tests the folder holds.
#pragma once

#include "formats/file_names.h"

constexpr int kFirstTest = 1;
constexpr int kLastTest = 99;

// The test's number from the file at `path`: line 1 is a title and not
// used, line 2 holds the number as one or two decimal digits, blanks around
// them allowed. A folder from before there were several tests has no such
// file, so a missing, unreadable or malformed file, or a number outside 1
// to 99, reads as test 1.
int read_test_number(const char* path);
