/*
 * Table-driven checks of the two number readers for text lines: field_at, which takes a
 * three-column field at a column counted from 1, and leading_number, which takes the number a line
 * starts with. In both, input without a usable number is expected to give 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "formats/field_reader.h"

namespace {

struct FieldCase {
  const char* line;
  int column;
  int value;
};

// GoogleTest finds this operator by the argument's type and uses it to print the case.
std::ostream& operator<<(std::ostream& out, const FieldCase& c) {
  return out << '"' << c.line << "\" column " << c.column;
}

class FieldAt : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldAt, ReadsTheThreeColumnField) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(field_at(c.line, c.column), c.value)
      << '"' << c.line << "\" column " << c.column;
}

// Reading stops after three columns, so "12345" gives 123, and at the first character that is no
// digit, so " 1x" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Table,
    FieldAt,
    ::testing::Values(FieldCase{"  7 12", 1, 7},
                      FieldCase{"  7 12", 4, 12},
                      // A blank field is 0, not the next field's number.
                      FieldCase{"     5", 1, 0},
                      FieldCase{"  x  5", 1, 0},
                      FieldCase{" 1x  5", 1, 1},
                      FieldCase{" -3", 1, 0},
                      FieldCase{"  9\n", 1, 9},
                      FieldCase{"  9\n", 4, 0},
                      // Past the end of the line.
                      FieldCase{"  9", 7, 0},
                      FieldCase{"", 1, 0},
                      FieldCase{"12345", 1, 123}));

struct LeadingCase {
  const char* line;
  int value;
};

std::ostream& operator<<(std::ostream& out, const LeadingCase& c) {
  return out << '"' << c.line << '"';
}

class LeadingNumber : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsBlanksThenDigits) {
  EXPECT_EQ(leading_number(GetParam().line), GetParam().value)
      << '"' << GetParam().line << '"';
}

// The number is not tied to three columns: in "   4 Title" the digit stands in the fourth.
INSTANTIATE_TEST_SUITE_P(Table,
                         LeadingNumber,
                         ::testing::Values(LeadingCase{"85  PROSE FICTION", 85},
                                           LeadingCase{"   4 Title\n", 4},
                                           LeadingCase{"PROSE FICTION", 0},
                                           LeadingCase{"", 0},
                                           LeadingCase{"\n", 0},
                                           LeadingCase{"97", 97}));

}  // namespace
