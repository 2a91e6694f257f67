// A question program run on the fixture content: the model a test changes
// before the run, and its files written into the program's folder.
#pragma once

#include <functional>
#include <string>

#include "tests/support/question_program_test.h"
#include "tests/unit/content_files/content_fixture.h"

namespace content_fixture {

class FixtureProgramTest : public testing_support::QuestionProgramTest {
 protected:
  using QuestionProgramTest::QuestionProgramTest;

  void SetUp() override {
    QuestionProgramTest::SetUp();
    model = good_model();
  }

  // Question n's record (1 to 40).
  Record& record(int question) {
    return model.questions[(question - 1) / 10 + 1]
        .records[static_cast<size_t>((question - 1) % 10)];
  }
  const Record& record(int question) const {
    return const_cast<FixtureProgramTest*>(this)->record(question);
  }
  // Writes the model's files, their lines first changed by `edit`.
  void write_model(const std::function<void(Lines&)>& edit = {}) {
    Lines lines = render_lines(model);
    if (edit) {
      edit(lines);
    }
    write_folder(dir.path(), render_bytes(lines, model));
  }

  Model model;
};

}  // namespace content_fixture
