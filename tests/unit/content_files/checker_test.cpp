/*
 * Tests the content checker by damaging a good set of content files in one place at a time. A case
 * edits the model, the lines rendered from it or the final bytes, and names the faults that must
 * follow. The test renders in that order, writes the folder, runs the checker and compares two
 * sorted lists, so extra faults fail as well as missing ones. Groups of cases cover the passages,
 * questions, hints, help pages, answer key, score file and skill file. The last tests check the
 * unedited fixture, the program's own data and the text form of a fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/unit/content_files/content_fixture.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"

namespace {

using content_check::Fault;
using namespace content_fixture;
namespace rule = content_check::rule;

struct Expect {
  std::string file;
  int line;
  std::string rule;
  // The order itself has no meaning. It is needed so that the expected and the found faults can
  // both be sorted, which lets a case list its faults in any order.
  bool operator<(const Expect& o) const {
    return std::tie(file, line, rule) < std::tie(o.file, o.line, o.rule);
  }
  bool operator==(const Expect& o) const {
    return std::tie(file, line, rule) == std::tie(o.file, o.line, o.rule);
  }
};

std::ostream& operator<<(std::ostream& out, const Expect& e) {
  return out << e.file << ":" << e.line << ": " << e.rule;
}

using ModelEdit = std::function<void(Model&)>;
using LinesEdit = std::function<void(Lines&, const Model&)>;
using BytesEdit = std::function<void(Bytes&)>;
using Expected = std::function<std::vector<Expect>(const Model&)>;

// One way of damaging the content. The builders below set one of the three edits and leave the
// others empty, which the test takes as nothing to do at that stage. The expected faults are a
// function and not a list, because their line numbers may depend on the edited model.
struct Case {
  std::string what;
  ModelEdit model_edit;
  LinesEdit lines_edit;
  BytesEdit bytes_edit;
  Expected expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.what;
}

std::string q(int k) {
  return "zebr0" + std::to_string(k) + ".dat";
}
std::string p(int k) {
  return "zebr0" + std::to_string(k) + ".p1";
}
std::string h(int k) {
  return "zebr0" + std::to_string(k) + ".hnt";
}
// Takes line numbers as the checker reports them, counted from 1, and returns a reference, so a
// case can change the line in place. The line must exist: nothing checks the range.
std::string& at(Lines& lines, const std::string& file, int line) {
  return lines[file][static_cast<size_t>(line - 1)];
}
// Counts files from 1 but records from 0, so the question number is (k - 1) * 10 + j + 1. For
// example, k = 3 and j = 6 is question 27.
Record& rec(Model& m, int k, int j) {
  return m.questions[k].records[static_cast<size_t>(j)];
}

// Writes the bytes into a directory of its own and returns the faults in sorted order. Repeated
// faults stay in the list, so a rule broken three times in one record has to be expected three
// times. The explanatory text that a fault may carry is left out of the comparison.
std::vector<Expect> run_checker(const Bytes& bytes) {
  testing_support::TempDir dir;
  write_folder(dir.path(), bytes);
  std::vector<Expect> found;
  for (const Fault& f : content_check::check_content(dir.path())) {
    found.push_back({f.file, f.line, f.rule});
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Each case: one way of breaking one rule, as model, line or byte edit.
Case model_case(std::string what, ModelEdit edit, Expected expected) {
  return {std::move(what), std::move(edit), nullptr, nullptr,
          std::move(expected)};
}
// These edits work on lines that are already rendered, so nothing derived from the model is
// brought up to date afterwards. That allows contradictions such as a heading that says 81 above
// 80 lines of text.
Case lines_case(std::string what, LinesEdit edit, Expected expected) {
  return {std::move(what), nullptr, std::move(edit), nullptr,
          std::move(expected)};
}
Case bytes_case(std::string what, BytesEdit edit, Expected expected) {
  return {std::move(what), nullptr, nullptr, std::move(edit),
          std::move(expected)};
}
// For faults whose line does not depend on the model. The rule text is captured as a pointer, so
// it has to live until the test runs, as the rule constants do.
Expected one(std::string file, int line, const char* what) {
  return [=](const Model&) { return std::vector<Expect>{{file, line, what}}; };
}
// For cases that sit just inside a limit: the edited content must give no fault at all.
Expected none() {
  return [](const Model&) { return std::vector<Expect>{}; };
}

// Record start line S of question j in file k, after the edit.
Expected at_record(int k, int j, const char* what) {
  // The start line is worked out when the test runs, from the edited model. An edit may add or
  // remove lines, so a number fixed beforehand could point to the wrong record.
  return [=](const Model& m) {
    return std::vector<Expect>{{q(k), record_start(m, k, j), what}};
  };
}

// Replaces one explanation with the given number of equal lines. The choice counts from 0, unlike
// the field best, which counts from 1; hence the many uses of best - 1. A count of 0 leaves an
// explanation without lines.
void set_explanation(Record& r, int choice, int lines) {
  r.explanation[choice].assign(static_cast<size_t>(lines), "Because.");
}

std::vector<Case> generic_cases() {
  return {
      bytes_case(
          "a file is missing", [](Bytes& b) { b.erase("zebr03.p1"); },
          one("zebr03.p1", 0, rule::kMissing)),
      lines_case(
          "a byte outside ASCII",
          [](Lines& l, const Model&) { at(l, p(2), 5) += "\xe9"; },
          one(p(2), 5, rule::kNotAscii)),
      lines_case(
          "a tab",
          [](Lines& l, const Model&) { at(l, "zeb_rx.hlp", 4) += "\t"; },
          one("zeb_rx.hlp", 4, rule::kNotAscii)),
      bytes_case(
          "a line end without CR",
          [](Bytes& b) {
            std::string& t = b["zeb_rx.hlp"];
            size_t third = t.find("\r\n", t.find("\r\n") + 2);
            t.erase(third, 1);
          },
          one("zeb_rx.hlp", 2, rule::kBareLf)),
      lines_case(
          "a CR inside a line",
          [](Lines& l, const Model&) { at(l, p(1), 7) += "\rmore"; },
          one(p(1), 7, rule::kBareCr)),
      bytes_case(
          "the last line without a line end",
          [](Bytes& b) {
            std::string& t = b[q(1)];
            // Removes the final CR LF but no text, so the number of lines stays the same and the
            // fault falls on the last one.
            t.erase(t.size() - 2);
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {q(1), line_count(m, 1), rule::kNoFinalLineEnd}};
          }),
      lines_case(
          "a colour mark left open in a question",
          [](Lines& l, const Model& m) {
            at(l, q(2), text_line(m, 2, 4, 0)) += " {open";
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {q(2), text_line(m, 2, 4, 0), rule::kMarkOpen}};
          }),
      lines_case(
          "a colour mark left open in a passage",
          [](Lines& l, const Model&) { at(l, p(4), 30) += " @open"; },
          one(p(4), 30, rule::kMarkOpen)),
      lines_case(
          "a help line the reader splits",
          [](Lines& l, const Model&) { at(l, "zeb_rs.hlp", 3) = line_of(74); },
          one("zeb_rs.hlp", 3, rule::kReaderSplits)),
  };
}

std::vector<Case> passage_cases() {
  // Sets the number of text lines and the heading together. The heading states the count, so
  // changing only the lines would add a mismatch fault to the one being tested.
  auto resize = [](int k, int n, std::string heading) {
    return [=](Model& m) {
      // The heading is entry 0, hence n + 1 entries. The filler starts with a blank because
      // passage lines need a margin, and without it every added line would be a fault of its own.
      m.passage[k].resize(static_cast<size_t>(n + 1), " More text.");
      m.passage[k][0] = heading;
    };
  };
  return {
      lines_case(
          "a passage line of 71 characters",
          [](Lines& l, const Model&) { at(l, p(3), 20) = " " + line_of(70); },
          one(p(3), 20, rule::kPassageWidth)),
      lines_case(
          "a passage line whose marks make it 71 characters",
          [](Lines& l, const Model&) {
            // Two characters before the 68 and one after them make 71. The colour marks count
            // towards the width although they are not text for the reader.
            at(l, p(3), 20) = "{ " + line_of(68) + "}";
          },
          one(p(3), 20, rule::kPassageWidth)),
      lines_case(
          "a passage line without its margin",
          [](Lines& l, const Model&) { at(l, p(2), 30) = "Text at column 0."; },
          one(p(2), 30, rule::kPassageMargin)),
      lines_case(
          "a passage line whose mark hides no margin",
          [](Lines& l, const Model&) { at(l, p(2), 31) = "{Marked} text."; },
          one(p(2), 31, rule::kPassageMargin)),
      lines_case(
          "a heading without its count",
          [](Lines& l, const Model&) {
            at(l, p(1), 1) = "PROSE FICTION: Untitled";
          },
          one(p(1), 1, rule::kNoCount)),
      model_case("74 text lines", resize(2, 74, "74  HUMANITIES: Short"),
                 one(p(2), 1, rule::kCountRange)),
      model_case("91 text lines", resize(2, 91, "91  HUMANITIES: Long"),
                 one(p(2), 1, rule::kCountRange)),
      model_case("75 text lines", resize(2, 75, "75  HUMANITIES: Fits"),
                 none()),
      model_case("90 text lines", resize(2, 90, "90  HUMANITIES: Fits"),
                 none()),
      model_case("98 text lines", resize(2, 98, "98  HUMANITIES: Too long"),
                 [](const Model&) {
                   // From 75 to 90 text lines are accepted. 98 lies outside that range and also
                   // breaks a separate upper limit, so the same heading line is reported twice,
                   // whereas 91 gives the range fault alone.
                   return std::vector<Expect>{{p(2), 1, rule::kCountTooBig},
                                              {p(2), 1, rule::kCountRange}};
                 }),
      lines_case(
          "a count that does not match the lines",
          [](Lines& l, const Model&) {
            // The passage has 80 text lines, and both 80 and 81 lie in the accepted range. The
            // count is wrong only in comparison with the lines that follow.
            at(l, p(4), 1) = "81  NATURAL SCIENCES: Miscounted";
          },
          one(p(4), 1, rule::kCountMismatch)),
      lines_case(
          "a heading without the topic",
          [](Lines& l, const Model&) {
            at(l, p(4), 1) = "80  SOCIAL STUDIES: Wrong topic";
          },
          one(p(4), 1, rule::kNoTopicName)),
  };
}

std::vector<Case> question_layout_cases() {
  return {
      model_case(
          "a file of 299 lines",
          [](Model& m) {
            // Brings the explanations of the wrong choices to six lines each, so that the loop
            // after this one has little left to add and no single explanation becomes long enough
            // to break another rule.
            for (int j = 0; j < 10; ++j) {
              Record& r = rec(m, 1, j);
              for (int c = 0; c < 4; ++c) {
                if (c != r.best - 1) {
                  set_explanation(r, c, 6);
                }
              }
            }
            // One more line at a time until the file has 299.
            for (int j = 0; line_count(m, 1) < 299; j = (j + 1) % 10) {
              Record& r = rec(m, 1, j);
              // The field best counts from 1 and the explanations from 0, so best % 4 is the
              // choice after the best one: best 2 gives index 2, the third choice, and best 4
              // gives index 0.
              r.explanation[r.best % 4].push_back("Because.");  // not best
            }
          },
          one(q(1), 299, rule::kTooManyLines)),
      lines_case(
          "a file header length that is not a field",
          [](Lines& l, const Model&) { set_field(at(l, q(2), 1), 7, "1 2"); },
          one(q(2), 1, rule::kFileHeader)),
      lines_case(
          "a file header length left-aligned",
          [](Lines& l, const Model&) {
            std::string& h = at(l, q(2), 1);
            // Columns count from 1 here and string positions from 0, so column 10 is position 9.
            // The two characters at positions 10 and 11 move one place to the left and a blank
            // follows them; the value stays the same and only its alignment is wrong.
            set_field(h, 10, h.substr(10, 2) + " ");
          },
          one(q(2), 1, rule::kFileHeader)),
      lines_case(
          "a file header length one too many",
          [](Lines& l, const Model& m) {
            // The distance between two neighbouring record starts is the true length of the record
            // at index 3. Column 13 of the file header holds that length, and writing one more
            // contradicts the records themselves.
            int length = record_start(m, 3, 4) - record_start(m, 3, 3);
            set_field(at(l, q(3), 1), 13, field(length + 1));
          },
          one(q(3), 1, rule::kLengthMismatch)),
      lines_case(
          "a record header field left-aligned",
          [](Lines& l, const Model& m) {
            // Column 16 holds the question number, and record 3 of file 2 is question 14. The
            // number is right, so the fault can only come from its place in the field.
            set_field(at(l, q(2), record_start(m, 2, 3)), 16, "14 ");
          },
          at_record(2, 3, rule::kRecordHeader)),
      lines_case(
          "a record header with text after it",
          [](Lines& l, const Model& m) {
            at(l, q(2), record_start(m, 2, 5)) += "  7";
          },
          at_record(2, 5, rule::kRecordHeader)),
      lines_case(
          "the last record runs past the end",
          [](Lines& l, const Model& m) {
            // The last record is used because no other follows it: three lines more than it has
            // can only lie beyond the end of the file. Position 12 of the string is column 13 of
            // the header.
            std::string& h = at(l, q(4), record_start(m, 4, 9));
            int c4 = std::stoi(h.substr(12, 3));
            set_field(h, 13, field(c4 + 3));
          },
          at_record(4, 9, rule::kRecordPastEnd)),
      model_case(
          "a file of nine records",
          [](Model& m) { m.questions[4].records.pop_back(); },
          [](const Model& m) {
            // With the tenth record gone, its start is the line on which it would have begun, just
            // behind the ninth.
            return std::vector<Expect>{
                {q(4), record_start(m, 4, 9), rule::kMissingRecord}};
          }),
      lines_case(
          "a line after the tenth record",
          [](Lines& l, const Model&) { l[q(1)].push_back("extra"); },
          [](const Model& m) {
            // The extra line was added to the rendered lines and not to the model, so the model's
            // count is one short of the file.
            return std::vector<Expect>{
                {q(1), line_count(m, 1) + 1, rule::kTrailingLines}};
          }),
  };
}

// These cases bracket the limits on the number of lines. Question text may have 11 lines but not
// 12, and an explanation needs at least one line and may not have 21. The best answer's
// explanation is also shown together with another one, and such a pair may take 16 lines: 15 + 1
// fits and 15 + 2 does not.
std::vector<Case> question_count_cases() {
  return {
      model_case(
          "twelve lines of question text",
          [](Model& m) {
            Record& r = rec(m, 1, 2);
            while (r.text.size() < 12) {
              r.text.push_back("One more line of choice D.");
            }
          },
          at_record(1, 2, rule::kTextLines)),
      model_case(
          "eleven lines of question text",
          [](Model& m) {
            Record& r = rec(m, 1, 2);
            while (r.text.size() < 11) {
              r.text.push_back("One more line of choice D.");
            }
          },
          none()),
      model_case(
          "an explanation of no lines",
          [](Model& m) { set_explanation(rec(m, 2, 0), 1, 0); },
          at_record(2, 0, rule::kExplanationLines)),
      model_case(
          "an explanation of 21 lines",
          [](Model& m) { set_explanation(rec(m, 2, 0), 1, 21); },
          [](const Model& m) {
            // All faults of a record are reported at its start line, so one number serves for
            // both, while the hint fault points into the hint file.
            int s = record_start(m, 2, 0);
            // Nor is there room for the question's hint above it.
            return std::vector<Expect>{
                {q(2), s, rule::kExplanationLines},
                {q(2), s, rule::kPairTooLong},
                {h(2), hint_header(m, 2, 0), rule::kHintNoRoom}};
          }),
      model_case(
          "the best answer's explanation of 18 lines",
          [](Model& m) {
            Record& r = rec(m, 3, 1);
            // 18 lines are too many for the best explanation alone and for a skipped question.
            // They are also too many beside each of the three wrong choices, which is why the pair
            // fault is expected three times.
            set_explanation(r, r.best - 1, 18);
          },
          [](const Model& m) {
            int s = record_start(m, 3, 1);
            return std::vector<Expect>{
                {q(3), s, rule::kBestTooLong},
                {q(3), s, rule::kSkippedTooLong},
                {q(3), s, rule::kPairTooLong},
                {q(3), s, rule::kPairTooLong},
                {q(3), s, rule::kPairTooLong},
                {h(3), hint_header(m, 3, 1), rule::kHintNoRoom}};
          }),
      model_case(
          "best 16 lines: too long when skipped",
          [](Model& m) {
            Record& r = rec(m, 3, 1);
            // 16 lines still pass the limit for the best answer on its own, so that fault is not
            // expected here. Each wrong choice is cut to one line, yet 16 + 1 = 17 is over the
            // limit for a pair in all three cases.
            set_explanation(r, r.best - 1, 16);
            for (int c = 0; c < 4; ++c) {
              if (c != r.best - 1) {
                set_explanation(r, c, 1);
              }
            }
          },
          [](const Model& m) {
            int s = record_start(m, 3, 1);
            return std::vector<Expect>{
                {q(3), s, rule::kSkippedTooLong},
                {q(3), s, rule::kPairTooLong},
                {q(3), s, rule::kPairTooLong},
                {q(3), s, rule::kPairTooLong},
                {h(3), hint_header(m, 3, 1), rule::kHintNoRoom}};
          }),
      model_case(
          "best 15 lines and one other of 2",
          [](Model& m) {
            // Question 27: a hint of one line, which fits beside 15.
            Record& r = rec(m, 3, 6);
            set_explanation(r, r.best - 1, 15);
            for (int c = 0; c < 4; ++c) {
              if (c != r.best - 1) {
                // Gives two lines to exactly one wrong choice: the last one or, when the last is
                // the best answer, the one before it. That pair comes to 15 + 2 = 17 lines and the
                // other two to 16, so a single fault is expected.
                set_explanation(r, c,
                                c == 3 || (r.best == 4 && c == 2) ? 2 : 1);
              }
            }
          },
          at_record(3, 6, rule::kPairTooLong)),
      model_case(
          "best 15 lines and others of 1 fit",
          [](Model& m) {
            Record& r = rec(m, 3, 6);
            // 15 + 1 = 16 is the largest pair that fits, which makes this the accepted side of the
            // case above.
            set_explanation(r, r.best - 1, 15);
            for (int c = 0; c < 4; ++c) {
              if (c != r.best - 1) {
                set_explanation(r, c, 1);
              }
            }
          },
          none()),
      model_case(
          "explanations of 20 lines fit the tutorial's window",
          [](Model& m) {
            // Question 27: a hint of one line, which fits beside them.
            Record& r = rec(m, 3, 6);
            set_explanation(r, r.best - 1, 1);
            for (int c = 0; c < 4; ++c) {
              if (c != r.best - 1) {
                set_explanation(r, c, 15);
              }
            }
          },
          none()),
  };
}

std::vector<Case> question_field_cases() {
  return {
      model_case(
          "a question out of order", [](Model& m) { rec(m, 2, 4).number = 16; },
          at_record(2, 4, rule::kQuestionOrder)),
      model_case(
          "a best answer of 5", [](Model& m) { rec(m, 1, 0).best = 5; },
          at_record(1, 0, rule::kBestRange)),
      model_case(
          "a best answer the key does not have",
          [](Model& m) { rec(m, 1, 2).best = 1; },
          one("zr_zeb.dat", 2, rule::kKeyMismatch)),
      model_case(
          "a choice row of 11", [](Model& m) { rec(m, 1, 3).rows[2] = 11; },
          at_record(1, 3, rule::kChoiceRowRange)),
      model_case(
          "a choice row past the question text",
          [](Model& m) {
            // The rows count from 0 into the question text, so a row equal to the number of lines
            // is the first one past the end.
            Record& r = rec(m, 1, 3);
            r.rows[3] = static_cast<int>(r.text.size());
          },
          at_record(1, 3, rule::kChoiceRowPastText)),
      model_case(
          "a choice row on the wrong line",
          [](Model& m) { rec(m, 2, 6).rows[1] = 0; },
          [](const Model& m) {
            return std::vector<Expect>{
                {q(2), text_line(m, 2, 6, 0), rule::kChoiceRowLetter}};
          }),
      model_case(
          "a passage number of another file",
          [](Model& m) { rec(m, 3, 7).passage = 2; },
          at_record(3, 7, rule::kPassageNumber)),
      model_case(
          "letters F G H J on an odd question",
          [](Model& m) {
            // The letters in the text are changed along with the letter set, so each choice row
            // still begins with the letter its set asks for. The only thing left wrong is that an
            // odd question uses the set F G H J.
            Record& r = rec(m, 1, 0);
            r.letter_set = 1;
            const char letters[] = {'F', 'G', 'H', 'J'};
            for (int c = 0; c < 4; ++c) {
              r.text[static_cast<size_t>(r.rows[c])][0] = letters[c];
            }
          },
          at_record(1, 0, rule::kLetterSet)),
      model_case(
          "a letter set of 2",
          [](Model& m) {
            // Question 32. The choices get the letters A B C D, so the rows hold plausible letters
            // and the fault reported is the set number itself.
            Record& r = rec(m, 4, 1);
            r.letter_set = 2;
            const char letters[] = {'A', 'B', 'C', 'D'};
            for (int c = 0; c < 4; ++c) {
              r.text[static_cast<size_t>(r.rows[c])][0] = letters[c];
            }
          },
          at_record(4, 1, rule::kLetterSet)),
      model_case(
          "a topic of 5", [](Model& m) { rec(m, 4, 8).topic = 5; },
          at_record(4, 8, rule::kTopicRange)),
      model_case(
          "a topic of another passage",
          [](Model& m) { rec(m, 4, 8).topic = 3; },
          [](const Model& m) {
            // Topic 3 is a valid number, so it is compared further and disagrees both with the
            // passage and with the digit in the key file. The topic of 5 in the case before is out
            // of range and gives one fault only.
            return std::vector<Expect>{
                {q(4), record_start(m, 4, 8), rule::kTopicOfPassage},
                {"zr_zeb.dat", 2, rule::kKeyTopicMismatch}};
          }),
      lines_case(
          "a question line of 73 characters",
          [](Lines& l, const Model& m) {
            at(l, q(3), text_line(m, 3, 5, 0)) = line_of(73);
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {q(3), text_line(m, 3, 5, 0), rule::kQuestionWidth}};
          }),
      lines_case(
          "an explanation line of 73 characters",
          [](Lines& l, const Model& m) {
            at(l, q(3), explanation_line(m, 3, 5, 2, 0)) = line_of(73);
          },
          [](const Model& m) {
            // The line is found from the record, the choice and the line within its explanation,
            // so the expected number follows the layout of the model.
            return std::vector<Expect>{{q(3), explanation_line(m, 3, 5, 2, 0),
                                        rule::kExplanationWidth}};
          }),
  };
}

// Help files begin with a table of the first and last line of each page. The cases cover the table
// itself, the pages it describes and the width of the lines shown. The limits differ by window: a
// page of 21 lines is refused for zeb_r.hlp but accepted for zeb_rs.hlp, and 20 lines are already
// too many for menu1.hlp.
std::vector<Case> help_cases() {
  auto table = [](std::string name, std::vector<int> first,
                  std::vector<int> last) {
    return [=](Lines& l, const Model&) {
      at(l, name, 1) = page_table(first, last);
    };
  };
  return {
      lines_case(
          "a page table field that is not a number",
          [](Lines& l, const Model&) {
            set_field(at(l, "zeb_r.hlp", 1), 28, "2x ");
          },
          one("zeb_r.hlp", 1, rule::kPageTable)),
      lines_case("no page 1", table("zeb_rt.hlp", {2}, {21}),
                 one("zeb_rt.hlp", 1, rule::kPageMissing)),
      lines_case("a page ending before it begins",
                 table("zeb_rt.hlp", {2, 22}, {21, 20}),
                 one("zeb_rt.hlp", 1, rule::kPageOrder)),
      lines_case("a page beginning on the table line",
                 table("zeb_rx.hlp", {1, 22}, {20, 26}),
                 one("zeb_rx.hlp", 1, rule::kPageStart)),
      lines_case(
          "a page past line 49",
          [](Lines& l, const Model&) {
            l["zeb_r.hlp"].resize(50, "More help.");
            at(l, "zeb_r.hlp", 1) = page_table({2, 45}, {21, 50});
          },
          one("zeb_r.hlp", 1, rule::kPagePastBuffer)),
      lines_case(
          "the menu's page on line 74",
          [](Lines& l, const Model&) {
            l["menu1.hlp"].resize(74, "More help.");
            at(l, "menu1.hlp", 1) = page_table({2, 60}, {20, 74});
          },
          none()),
      lines_case("a page past the end of the file",
                 table("zeb_rs.hlp", {2, 23}, {22, 28}),
                 one("zeb_rs.hlp", 1, rule::kPagePastFile)),
      lines_case("a page of 21 lines in zeb_r's window",
                 table("zeb_r.hlp", {2, 22}, {22, 26}),
                 one("zeb_r.hlp", 1, rule::kPageRows)),
      lines_case("a page of 21 lines in zeb_rs's window",
                 table("zeb_rs.hlp", {2, 23}, {22, 27}), none()),
      lines_case("a page of 20 lines in the menu's window",
                 table("menu1.hlp", {2, 21}, {21, 25}),
                 one("menu1.hlp", 1, rule::kPageRows)),
      lines_case(
          "a help line of 72 in zeb_r's window",
          [](Lines& l, const Model&) { at(l, "zeb_r.hlp", 5) = line_of(72); },
          one("zeb_r.hlp", 5, rule::kHelpWidth)),
      lines_case(
          "a help line of 65 in the menu's window",
          [](Lines& l, const Model&) { at(l, "menu1.hlp", 22) = line_of(65); },
          one("menu1.hlp", 22, rule::kHelpWidth)),
      lines_case(
          "a help line of 73 in the Introduction's window",
          [](Lines& l, const Model&) { at(l, "intro.hlp", 72) = line_of(73); },
          one("intro.hlp", 72, rule::kHelpWidth)),
      lines_case(
          "a line outside every page may be long",
          [](Lines& l, const Model&) { l["zeb_r.hlp"].push_back(line_of(73)); },
          none()),
  };
}

std::vector<Case> key_and_score_cases() {
  auto key_digit = [](int slot, char digit) {
    return [=](Lines& l, const Model&) {
      at(l, "zr_zeb.dat", 2)[static_cast<size_t>(slot)] = digit;
    };
  };
  // Replaces the whole score file, so each case spells out all its lines, line ends included.
  auto score = [](std::string text) {
    return [=](Bytes& b) { b["sr_zeb.dat"] = text; };
  };
  const std::string zeros(40, '0');
  return {
      lines_case(
          "a title of 23 characters",
          [](Lines& l, const Model&) {
            // The title has exactly 23 characters, the length from which the analysis reader would
            // carry part of the title line over into the answer slots.
            at(l, "zr_zeb.dat", 1) = "ZEB READING answer keys";
          },
          one("zr_zeb.dat", 1, rule::kKeyTitle)),
      lines_case(
          "79 digits",
          [](Lines& l, const Model&) { at(l, "zr_zeb.dat", 2).pop_back(); },
          one("zr_zeb.dat", 2, rule::kKeyDigits)),
      lines_case(
          "a line after the digits",
          [](Lines& l, const Model&) { l["zr_zeb.dat"].push_back(""); },
          one("zr_zeb.dat", 3, rule::kKeyTrailing)),
      lines_case("a key digit of 0", key_digit(4, '0'),
                 one("zr_zeb.dat", 2, rule::kKeyRange)),
      lines_case("a key digit of another choice", key_digit(0, '2'),
                 one("zr_zeb.dat", 2, rule::kKeyMismatch)),
      lines_case("a topic digit of 5", key_digit(45, '5'),
                 one("zr_zeb.dat", 2, rule::kKeyTopicRange)),
      lines_case("a topic digit of another passage", key_digit(45, '2'),
                 one("zr_zeb.dat", 2, rule::kKeyTopicMismatch)),
      model_case(
          "best answers bunched on choice 1",
          [](Model& m) {
            std::string& key = m.key[1];
            // The answer is changed in the question record and in the key alike, because otherwise
            // each question would also be reported as a mismatch. Questions 2, 6 and 10 lie in
            // file 1 and question 14 in file 2. The spread rule is expected to fail twice.
            for (int qn : {2, 6, 10, 14}) {
              int k = (qn - 1) / 10 + 1;
              rec(m, k, (qn - 1) % 10).best = 1;
              key[static_cast<size_t>(qn - 1)] = '1';
            }
          },
          [](const Model&) {
            return std::vector<Expect>{{"zr_zeb.dat", 2, rule::kKeySpread},
                                       {"zr_zeb.dat", 2, rule::kKeySpread}};
          }),
      model_case(
          "the best answer the longest choice in 15 questions",
          [](Model& m) {
            // Questions 1 and 21 have it already; 13 more make 15.
            for (int qn = 2; qn <= 14; ++qn) {
              // Leaving out question 11 makes 12 questions from 2 to 14. Question 16, changed
              // after the loop, is the thirteenth.
              if (qn == 11) {
                continue;
              }
              Record& r = rec(m, (qn - 1) / 10 + 1, (qn - 1) % 10);
              r.text[static_cast<size_t>(r.rows[r.best - 1])] += " Longer.";
            }
            // File 2, index 5 is question 16, the last one needed for the total of 15.
            Record& r = rec(m, 2, 5);
            r.text[static_cast<size_t>(r.rows[r.best - 1])] += " Longer.";
          },
          one("zr_zeb.dat", 2, rule::kLengthCue)),
      bytes_case("a score file of five lines",
                 score("New Student\r\n2100\r\n2100\r\n0\r\n" + zeros),
                 one("sr_zeb.dat", 0, rule::kScoreLines)),
      bytes_case("an empty name",
                 score("\r\n2100\r\n2100\r\n0\r\n99\r\n" + zeros),
                 one("sr_zeb.dat", 1, rule::kScoreName)),
      bytes_case("seconds of five digits",
                 score("New Student\r\n21000\r\n21000\r\n0\r\n99\r\n" + zeros),
                 [](const Model&) {
                   return std::vector<Expect>{
                       {"sr_zeb.dat", 0, rule::kScoreNotCleared},
                       {"sr_zeb.dat", 2, rule::kScoreSeconds},
                       {"sr_zeb.dat", 3, rule::kScoreSeconds}};
                 }),
      bytes_case("two seconds lines that differ",
                 score("New Student\r\n2100\r\n2099\r\n0\r\n99\r\n" + zeros),
                 [](const Model&) {
                   // The two times must agree, and the fault is put on the second one. Each is a
                   // proper number of four digits, so neither is reported for its form.
                   return std::vector<Expect>{
                       {"sr_zeb.dat", 0, rule::kScoreNotCleared},
                       {"sr_zeb.dat", 3, rule::kScoreSecondsTwice}};
                 }),
      bytes_case("a status of 3",
                 score("New Student\r\n2100\r\n2100\r\n3\r\n99\r\n" + zeros),
                 [](const Model&) {
                   return std::vector<Expect>{
                       {"sr_zeb.dat", 0, rule::kScoreNotCleared},
                       {"sr_zeb.dat", 4, rule::kScoreStatus}};
                 }),
      bytes_case("a reserved value of one digit",
                 score("New Student\r\n2100\r\n2100\r\n0\r\n9\r\n" + zeros),
                 [](const Model&) {
                   return std::vector<Expect>{
                       {"sr_zeb.dat", 0, rule::kScoreNotCleared},
                       {"sr_zeb.dat", 5, rule::kScoreReserved}};
                 }),
      bytes_case(
          "39 answer codes",
          score("New Student\r\n2100\r\n2100\r\n0\r\n99\r\n" + zeros.substr(1)),
          one("sr_zeb.dat", 6, rule::kScoreAnswers)),
      bytes_case(
          "an answer line with a line end",
          score("New Student\r\n2100\r\n2100\r\n0\r\n99\r\n" + zeros + "\r\n"),
          one("sr_zeb.dat", 6, rule::kScoreFinalLineEnd)),
      bytes_case("a score file with an answer",
                 score("New Student\r\n2100\r\n2100\r\n0\r\n99\r\n1" +
                       zeros.substr(1)),
                 one("sr_zeb.dat", 0, rule::kScoreNotCleared)),
      bytes_case(
          "no logo picture", [](Bytes& b) { b.erase("zeblogo.pic"); },
          one("zeblogo.pic", 0, rule::kMissing)),
      bytes_case(
          "a logo picture of 16000 bytes",
          [](Bytes& b) { b["zeblogo.pic"].resize(16000); },
          one("zeblogo.pic", 0, rule::kLogoSize)),
      bytes_case(
          "a logo picture longer than 16384 bytes",
          [](Bytes& b) { b["zeblogo.pic"].resize(20000, '\x55'); }, none()),
  };
}

// Question 4 of the fixture: one stem line and the best answer choice J.
Record& cue_record(Model& m) {
  return rec(m, 1, 3);
}
// Lengthens the line on which the choice begins. The choice counts from 0. Any text added also
// makes the choice longer, which matters to the rule about the longest answer.
void add_to_choice(Record& r, int choice, const std::string& text) {
  r.text[static_cast<size_t>(r.rows[choice])] += text;
}

std::vector<Case> cue_cases() {
  // Takes the list of choices that repeat a quoted word: 0 means the best answer, whichever it is,
  // and 1 to 4 mean the choices by number.
  auto quote = [](std::vector<int> echoing) {
    return [=](Model& m) {
      Record& r = cue_record(m);
      // Replaces the stem with one that quotes a phrase. The choices then get "Ticking." or
      // "Ticks.", neither of which is the quoted "ticks" letter for letter, so the rule has to
      // compare words without their endings and capitals.
      r.text[0] = "What does @\"a loose argument of ticks\"} describe?";
      for (int c : echoing) {
        // Turns both kinds of number into an index from 0: the best answer is best - 1 and choice
        // c is c - 1.
        add_to_choice(r, c == 0 ? r.best - 1 : c - 1,
                      c == 0 ? " Ticking." : " Ticks.");
      }
    };
  };
  auto absolute = [](bool in_best) {
    return [=](Model& m) {
      Record& r = cue_record(m);
      for (int c = 0; c < 4; ++c) {
        // With in_best false the best answer is the only choice without an absolute word, and that
        // gives it away. With true all four have one and there is nothing to notice.
        if (in_best || c != r.best - 1) {
          add_to_choice(r, c, c % 2 ? " Always." : " Every one.");
        }
      }
    };
  };
  return {
      model_case("the best answer alone echoes a quoted word", quote({0}),
                 at_record(1, 3, rule::kQuotedEcho)),
      model_case("a quoted word echoed by two choices", quote({0, 1}), none()),
      model_case("a quoted word echoed by a wrong choice only", quote({2}),
                 none()),
      model_case("the best answer alone without an absolute word",
                 absolute(false), at_record(1, 3, rule::kAbsoluteCue)),
      model_case("absolute words in every choice", absolute(true), none()),
  };
}

// Passage words in the best answer of each listed record, and, with `tie`,
// in another choice too; `level`, other words of the same length there
// instead, so that the best answer is not the longest choice.
ModelEdit passage_words(std::vector<std::pair<int, int>> records,
                        bool tie,
                        bool level) {
  return [=](Model& m) {
    for (auto [k, j] : records) {
      Record& r = rec(m, k, j);
      // Tie uses the same two words in another order and with other endings, so both choices match
      // the passage equally. The text for level has 19 characters, just like this one, so the
      // lengths grow alike while its words are not in the passage.
      add_to_choice(r, r.best - 1, " Fixtures passages.");
      if (tie || level) {
        add_to_choice(r, r.best % 4,
                      tie ? " Passages fixture." : " Xylophones quartz.");
      }
    }
  };
}

// Lists every pair of a passage and a record index, with both ends included: passage 2 from 0 to 4
// gives five records, which are questions 11 to 15.
std::vector<std::pair<int, int>> records_of(std::vector<int> passages,
                                            int first,
                                            int last) {
  std::vector<std::pair<int, int>> out;
  for (int k : passages) {
    for (int j = first; j <= last; ++j) {
      out.push_back({k, j});
    }
  }
  return out;
}

std::vector<Case> word_match_cases() {
  // Questions 1 and 21 have it already: their best answers hold the
  // passages' "word".
  auto twelve = records_of({1, 3}, 1, 3);
  // Passages 1 and 3 give three records each and passage 2 gives four, ten in all. With questions
  // 1 and 21, which match already, the total is 12.
  for (auto r : records_of({2}, 1, 4)) {
    twelve.push_back(r);
  }
  auto thirteen = twelve;
  // Adds question 32 as the thirteenth. No passage has more than four matches, so the rule for a
  // single passage stays quiet and only the total is reported.
  thirteen.push_back({4, 1});
  return {
      model_case("passage words, endings off, in 5 best answers of a passage",
                 passage_words(records_of({2}, 0, 4), false, false),
                 one(q(2), 0, rule::kWordMatchPassage)),
      model_case("passage words in 4 best answers of a passage",
                 passage_words(records_of({2}, 0, 3), false, false), none()),
      model_case("passage words tied with another choice in 5 questions",
                 passage_words(records_of({2}, 0, 4), true, false), none()),
      model_case("passage words in 13 best answers, 4 or fewer per passage",
                 passage_words(thirteen, false, true),
                 one("zr_zeb.dat", 2, rule::kWordMatch)),
      model_case("passage words in 12 best answers",
                 passage_words(twelve, false, true), none()),
  };
}

std::string skill_file() {
  return "zr_skill.dat";
}
// Sets the tags of the listed questions, each line written as it should be.
ModelEdit retag(std::vector<std::pair<int, std::string>> tags) {
  return [=](Model& m) {
    // Works on the model, so the category written beside each tag follows from the tag. The cases
    // can thus upset the balance of the items without also making a line wrong.
    for (const auto& [question, tag] : tags) {
      m.skill_tags[static_cast<size_t>(question - 1)] = tag;
    }
  };
}
// Rewrites question q's skill line as it stands in the file.
LinesEdit skill_text(int question, std::string text) {
  return
      [=](Lines& l, const Model&) { at(l, skill_file(), question + 1) = text; };
}

std::vector<Case> skill_cases() {
  return {
      bytes_case(
          "no skill file", [](Bytes& b) { b.erase("zr_skill.dat"); },
          one(skill_file(), 0, rule::kMissing)),
      lines_case(
          "39 question lines",
          [](Lines& l, const Model&) { l[skill_file()].pop_back(); },
          one(skill_file(), 0, rule::kSkillLines)),
      lines_case("a number left-aligned", skill_text(6, "6  1 detail"),
                 one(skill_file(), 7, rule::kSkillFormat)),
      lines_case("a number with a leading zero", skill_text(6, "06 1 detail"),
                 one(skill_file(), 7, rule::kSkillFormat)),
      lines_case("a blank after the tag", skill_text(26, "26 1 detail "),
                 one(skill_file(), 27, rule::kSkillFormat)),
      lines_case("a category of 4", skill_text(26, "26 4 detail"),
                 one(skill_file(), 27, rule::kSkillFormat)),
      lines_case("a number out of order", skill_text(26, "27 1 detail"),
                 one(skill_file(), 27, rule::kSkillOrder)),
      lines_case("an unknown tag", skill_text(26, "26 1 details"),
                 one(skill_file(), 27, rule::kSkillTag)),
      lines_case("a tag under another category", skill_text(26, "26 2 detail"),
                 one(skill_file(), 27, rule::kSkillCategory)),
      model_case("13 items of category 2", retag({{26, "tone"}}),
                 one(skill_file(), 0, rule::kSkillCategoryCount)),
      model_case("4 items of category 3", retag({{10, "character"}}),
                 one(skill_file(), 0, rule::kSkillCategoryCount)),
      model_case("24 items of category 1", retag({{9, "detail"}}), none()),
      model_case("a passage without a main-idea item", retag({{21, "detail"}}),
                 one(skill_file(), 0, rule::kSkillMainIdea)),
      model_case("a passage with one inference item", retag({{32, "detail"}}),
                 one(skill_file(), 0, rule::kSkillInference)),
      model_case("a passage without a vocabulary item", retag({{37, "tone"}}),
                 one(skill_file(), 0, rule::kSkillVocabulary)),
      model_case("a passage without a function or structure item",
                 retag({{28, "vocabulary"}}),
                 one(skill_file(), 0, rule::kSkillStructure)),
      model_case("a structure item in place of the function item",
                 retag({{38, "structure"}}), none()),
      model_case("the fiction with one point-of-view item",
                 retag({{4, "detail"}, {5, "detail"}}),
                 one(skill_file(), 0, rule::kSkillFiction)),
      model_case("a point-of-view item in place of a character item",
                 retag({{5, "point-of-view"}, {9, "detail"}}), none()),
      model_case("a passage without a tone item", retag({{39, "function"}}),
                 one(skill_file(), 0, rule::kSkillTone)),
      model_case("category 3 in two passages",
                 retag({{40, "cause"},
                        {10, "character"},
                        {14, "argument"},
                        {15, "synthesis"}}),
                 one(skill_file(), 0, rule::kSkillIntegration)),
      model_case("13 detail items",
                 retag({{4, "detail"},
                        {5, "detail"},
                        {9, "detail"},
                        {15, "detail"},
                        {24, "detail"},
                        {36, "detail"},
                        {8, "detail"}}),
                 [](const Model&) {
                   // Turning seven items into details breaks more than the limit on details: the
                   // categories shift, and the fiction and structure rules lose items they need.
                   // All four faults are expected together.
                   return std::vector<Expect>{
                       {skill_file(), 0, rule::kSkillCategoryCount},
                       {skill_file(), 0, rule::kSkillDetail},
                       {skill_file(), 0, rule::kSkillFiction},
                       {skill_file(), 0, rule::kSkillStructure}};
                 }),
  };
}

// Turns a line number counted from 1 into an iterator for changing, inserting or erasing.
// Inserting or erasing makes earlier iterators into the same file unusable, so each case looks its
// position up anew.
std::vector<std::string>::iterator hint_at(Model& m, int k, int line) {
  return m.hints[k].begin() + (line - 1);
}

std::vector<Case> hint_cases() {
  // Overwrites the header line of one question and keeps the block below it, so the number of
  // lines in the file does not change.
  auto header = [](int k, int j, std::string text) {
    return [=](Model& m) { *hint_at(m, k, hint_header(m, k, j)) = text; };
  };
  // A header that does not count leaves its question without a block.
  auto header_and_no_block = [](int k, int j, const char* what) {
    return [=](const Model&) {
      // The edit leaves every line where it was in the good model.
      return std::vector<Expect>{{h(k), hint_header(good_model(), k, j), what},
                                 {h(k), 0, rule::kHintNoBlock}};
    };
  };
  return {
      bytes_case(
          "a hint file is missing", [](Bytes& b) { b.erase(h(1)); },
          one(h(1), 0, rule::kMissing)),
      model_case("a header of two columns", header(2, 3, "#14"),
                 header_and_no_block(2, 3, rule::kHintHeader)),
      model_case("a header with text after the number", header(2, 3, "# 14."),
                 header_and_no_block(2, 3, rule::kHintHeader)),
      model_case("a header of another passage", header(2, 3, "# 34"),
                 header_and_no_block(2, 3, rule::kHintRange)),
      model_case("two blocks for one question", header(2, 4, "# 14"),
                 header_and_no_block(2, 4, rule::kHintTwice)),
      model_case(
          "two blocks in the wrong order",
          [](Model& m) {
            // Both positions are found before the swap, since exchanging the headers changes where
            // each question's block begins.
            int a = hint_header(m, 3, 3), b = hint_header(m, 3, 4);
            std::swap(*hint_at(m, 3, a), *hint_at(m, 3, b));
          },
          [](const Model& m) {
            // After the swap question 24's header stands where 25's was.
            return std::vector<Expect>{
                {h(3), hint_header(m, 3, 3), rule::kHintOrder}};
          }),
      model_case(
          "a block of seven lines",
          [](Model& m) {
            // Question 6's block has six lines.
            m.hints[1].insert(hint_at(m, 1, hint_header(m, 1, 5) + 1),
                              "One line too many.");
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {h(1), hint_header(m, 1, 5), rule::kHintBlockLines}};
          }),
      model_case(
          "a block of no lines",
          [](Model& m) {
            // The block of question 31 has a single line, so erasing the one below its header
            // leaves the header with nothing under it.
            m.hints[4].erase(hint_at(m, 4, hint_header(m, 4, 0) + 1));
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {h(4), hint_header(m, 4, 0), rule::kHintBlockLines}};
          }),
      model_case(
          "a question without a block",
          [](Model& m) {
            // Question 40 comes last in the file, so erasing from its header to the end removes
            // that block and no other.
            m.hints[4].erase(hint_at(m, 4, hint_header(m, 4, 9)),
                             m.hints[4].end());
          },
          one(h(4), 0, rule::kHintNoBlock)),
      model_case(
          "a hint with no room beside its longest explanation",
          [](Model& m) {
            // Question 22's hint has two lines; 2 + 15 is over 16.
            Record& r = rec(m, 3, 1);
            // With one line for the best answer and 15 for another, the pair is at its limit of 16
            // and passes. Only the hint, which needs two lines beside the 15, has no room.
            set_explanation(r, r.best - 1, 1);
            set_explanation(r, r.best % 4, 15);
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {h(3), hint_header(m, 3, 1), rule::kHintNoRoom}};
          }),
      lines_case(
          "a hint line of 43 characters",
          [](Lines& l, const Model& m) {
            // One line below the header is the first line of the hint. The header's position comes
            // from the model, which a line edit does not change.
            at(l, h(3), hint_header(m, 3, 2) + 1) = line_of(43);
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {h(3), hint_header(m, 3, 2) + 1, rule::kHintWidth}};
          }),
      lines_case(
          "a colour mark in a hint",
          [](Lines& l, const Model& m) {
            at(l, h(3), hint_header(m, 3, 2) + 2) = "Reread {line} 3.";
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {h(3), hint_header(m, 3, 2) + 2, rule::kHintMark}};
          }),
      model_case(
          "a blank line in a block",
          [](Model& m) {
            // The blank line goes directly under the header and is reported at its own line, not
            // at the header.
            m.hints[2].insert(hint_at(m, 2, hint_header(m, 2, 2) + 1), "");
          },
          [](const Model& m) {
            return std::vector<Expect>{
                {h(2), hint_header(m, 2, 2) + 1, rule::kHintBlank}};
          }),
      model_case(
          "a line before the first header",
          [](Model& m) { m.hints[2].insert(hint_at(m, 2, 2), "Stray line."); },
          one(h(2), 2, rule::kHintBeforeHeader)),
  };
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  // Joins the groups in a fixed order. The position in the joined list becomes part of each test's
  // name, so a case added in the middle renumbers those after it.
  for (auto group : {generic_cases(), passage_cases(), question_layout_cases(),
                     question_count_cases(), question_field_cases(),
                     cue_cases(), word_match_cases(), hint_cases(),
                     help_cases(), key_and_score_cases(), skill_cases()}) {
    cases.insert(cases.end(), group.begin(), group.end());
  }
  return cases;
}

class OneBrokenRule : public ::testing::TestWithParam<Case> {};

TEST_P(OneBrokenRule, IsTheOnlyFaultNamed) {
  const Case& c = GetParam();
  Model model = good_model();
  if (c.model_edit) {
    c.model_edit(model);
  }
  // The stages must stay in this order. A line edit needs the lines rendered from the edited model
  // and uses that model to find its place, and a byte edit needs the finished files.
  Lines lines = render_lines(model);
  if (c.lines_edit) {
    c.lines_edit(lines, model);
  }
  Bytes bytes = render_bytes(lines, model);
  if (c.bytes_edit) {
    c.bytes_edit(bytes);
  }
  // Worked out only after the model edit, so that line numbers fit the content as it was written.
  std::vector<Expect> expected = c.expected(model);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(run_checker(bytes), expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table,
                         OneBrokenRule,
                         ::testing::ValuesIn(all_cases()),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so other characters become underscores. Two descriptions could
                           // then look the same, and the index at the end keeps the names apart.
                           // The cast is needed because isalnum is undefined for negative char
                           // values.
                           std::string name;
                           for (char ch : info.param.what) {
                             name +=
                                 std::isalnum(static_cast<unsigned char>(ch))
                                     ? ch
                                     : '_';
                           }
                           return name + "_" + std::to_string(info.index);
                         });

TEST(ContentChecker, TheFixtureIsClean) {
  Model model = good_model();
  // Gives the other cases their meaning: because the unedited fixture has no faults, whatever is
  // found after an edit comes from that edit.
  EXPECT_EQ(run_checker(render_bytes(render_lines(model), model)),
            std::vector<Expect>{});
}

TEST(ContentChecker, TheShippedContentIsClean) {
  // Collects all faults into one text, so a failure prints the complete list and not just a count.
  std::string report;
  for (const Fault& f : content_check::check_content(ZEB_DATA_DIR)) {
    report += content_check::format_fault(f) + "\n";
  }
  EXPECT_EQ(report, "");
}

TEST(ContentChecker, FormatsFileLineAndRule) {
  EXPECT_EQ(content_check::format_fault({"zebr01.dat", 14, "a rule", ""}),
            "zebr01.dat:14: a rule");
  EXPECT_EQ(content_check::format_fault({"sr_zeb.dat", 0, "a rule", "why"}),
            "sr_zeb.dat: a rule (why)");
}

}  // namespace
