// The report tool names a file it could not read in the words of the
// programs' error listing; the file formats hold those words apart from the
// listing, so they must stay the same.
#include <gtest/gtest.h>

#include <string>

#include "formats/text_file.h"
#include "windows/fatal.h"

namespace {

TEST(FileReadMessage, IsTheListingsWordsForErrorsSevenAndEight) {
  struct Case {
    FileRead read;
    int code;
  };
  for (Case c : {Case{FileRead::kCannotOpen, ERR_OPEN},
                 Case{FileRead::kReadError, ERR_IO}}) {
    EXPECT_EQ(std::string(file_read_message(c.read)), error_message(c.code))
        << c.code;
  }
  EXPECT_EQ(std::string(file_read_message(FileRead::kOk)), "");
}

}  // namespace
