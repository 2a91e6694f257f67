#include <string>

#include "formats/file_names.h"
#include "formats/letter_set.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr int kMaxFileLines = kQuestionLines - 2;
constexpr int kReaderChars = kQuestionWidth - 2;
constexpr int kRecords = kRecordsPerFile;
constexpr int kHeaderFields = 14;
constexpr int kMaxTextLines = kMaxQuestionTextLines;
constexpr int kMaxExplanation = 20;  // the tutorial's window top is 20 - c
// The explanation screen's window: its text rows are the best answer's
// lines and a header, plus the other choice's lines and a header, at most 18.
constexpr int kMaxBest = 17;
// Two header rows come off the 18: 9 + 7 lines pass, 9 + 8 = 17 do not.
constexpr int kMaxPair = 16;
// Follows from kMaxPair while the other explanations have at least one line; it still catches 16
// lines beside a count of 0.
constexpr int kMaxSkippedBest = 15;
// Question and explanation windows are 73 columns wide; a line that fills
// the width loses its newline.
constexpr int kMaxWidth = 72;
// The rules name these limits in their words.
static_assert(kMaxFileLines == 298 && kReaderChars == 73 &&
              kMaxTextLines == 11 && kMaxChoiceRow == 10);

// The fields of a record header, in file order.
enum Field {
  // The values index the array of header fields, and the gaps are runs of four: explanation counts
  // in 1 to 4, choice rows in 7 to 10. Fault texts count from 1, so kNumber is reported as field
  // 6.
  kTextLines,
  kExplanation1,
  kNumber = 5,
  kBest,
  kRow1,
  kPassage = 11,
  kLetterSet,
  kTopic,
};

class FileCheck {
 public:
  FileCheck(const TextFile& file,
            int passage,
            QuestionFacts& facts,
            FaultList& faults)
      : file_(file), passage_(passage), facts_(facts), faults_(faults) {}

  void run() {
    check_lines();
    bool header_ok = read_file_header();
    int start = 3;
    for (int j = 0; j < kRecords; ++j) {
      if (start > file_.count()) {
        fault(start, rule::kMissingRecord,
              "record " + std::to_string(j + 1) + " of 10");
        return;
      }
      int length = check_record(j, start);
      if (length < 0) {
        return;  // the header cannot be trusted to find the next record
      }
      // The tenth record has no length in the file header, so j must be tested before it indexes
      // the nine entries of lengths_.
      if (j < kRecords - 1 && header_ok && lengths_[j] != length) {
        fault(1, rule::kLengthMismatch,
              "L" + std::to_string(j + 1) + " = " +
                  std::to_string(lengths_[j]) + ", record has " +
                  std::to_string(length) + " lines");
      }
      start += length;
    }
    if (start <= file_.count()) {
      fault(start, rule::kTrailingLines);
    }
  }

 private:
  void fault(int line, const char* what, const std::string& detail = "") {
    faults_.add(file_.name, line, what, detail);
  }

  void check_lines() {
    if (file_.count() > kMaxFileLines) {
      fault(kMaxFileLines + 1, rule::kTooManyLines,
            std::to_string(file_.count()) + " lines");
    }
    for (int i = 1; i <= file_.count(); ++i) {
      if (static_cast<int>(file_.line(i).size()) > kReaderChars) {
        fault(i, rule::kReaderSplits);
      }
    }
  }

  bool read_file_header() {
    for (int j = 0; j < kRecords - 1; ++j) {
      // L1 starts in column 4 and L9 in column 28. Reading stops at the first bad field, which
      // leaves later entries at 0, so lengths_ may be used only when this returns true.
      if (!read_field(file_.line(1), 4 + 3 * j, lengths_[j])) {
        fault(1, rule::kFileHeader, "L" + std::to_string(j + 1));
        return false;
      }
    }
    return true;
  }

  // The record's length in lines, or -1 when its header is unreadable.
  int check_record(int j, int start) {
    const std::string& header = file_.line(start);
    int f[kHeaderFields];
    for (int k = 0; k < kHeaderFields; ++k) {
      if (!read_field(header, 1 + 3 * k, f[k])) {
        fault(start, rule::kRecordHeader, "field " + std::to_string(k + 1));
        return -1;
      }
    }
    if (header.size() > 3 * kHeaderFields &&
        header.find_first_not_of(' ', 3 * kHeaderFields) != std::string::npos) {
      fault(start, rule::kRecordHeader, "text after field 14");
    }
    int n = f[kTextLines];
    int length = 1 + n;
    for (int k = 0; k < 4; ++k) {
      length += f[kExplanation1 + k];
    }
    // The length is still returned, so unless this is the tenth record, run() goes on to report
    // the next one as missing.
    if (start + length - 1 > file_.count()) {
      fault(start, rule::kRecordPastEnd);
    }
    check_counts(start, f);
    check_identity(j, start, f);
    check_choice_rows(start, f);
    note_length_cue(j, start, f);
    check_widths(start, f);
    return length;
  }

  void check_counts(int start, const int* f) {
    if (f[kTextLines] < 1 || f[kTextLines] > kMaxTextLines) {
      fault(start, rule::kTextLines, "n = " + std::to_string(f[kTextLines]));
    }
    for (int k = 0; k < 4; ++k) {
      int c = f[kExplanation1 + k];
      if (c < 1 || c > kMaxExplanation) {
        fault(start, rule::kExplanationLines,
              "c" + std::to_string(k + 1) + " = " + std::to_string(c));
      }
    }
    int best = f[kBest];
    if (best < 1 || best > 4) {
      fault(start, rule::kBestRange, "best = " + std::to_string(best));
      // A best answer outside 1 to 4 would index past the explanation counts, so the window limits
      // are left untested.
      return;
    }
    int b = f[kExplanation1 + best - 1];
    if (b > kMaxBest) {
      fault(start, rule::kBestTooLong, "B = " + std::to_string(b));
    }
    if (b > kMaxSkippedBest) {
      fault(start, rule::kSkippedTooLong, "B = " + std::to_string(b));
    }
    for (int k = 0; k < 4; ++k) {
      int m = f[kExplanation1 + k];
      if (k != best - 1 && b + m > kMaxPair) {
        fault(start, rule::kPairTooLong,
              "B + c" + std::to_string(k + 1) + " = " + std::to_string(b + m));
      }
    }
  }

  void check_identity(int j, int start, const int* f) {
    // Position alone decides the number: the first record of passage 2 is question 11. The letter
    // set is judged by this number too, so a wrong number in the header does not bring a second
    // fault.
    int expected = 10 * (passage_ - 1) + j + 1;
    if (f[kNumber] != expected) {
      fault(start, rule::kQuestionOrder,
            "question " + std::to_string(f[kNumber]) + ", expected " +
                std::to_string(expected));
    }
    if (f[kPassage] != passage_) {
      fault(start, rule::kPassageNumber,
            "passage " + std::to_string(f[kPassage]));
    }
    int set = letter_set_of_question(expected);
    if (f[kLetterSet] != set) {
      fault(start, rule::kLetterSet,
            "set " + std::to_string(f[kLetterSet]) + " on question " +
                std::to_string(expected));
    }
    int topic = f[kTopic];
    if (topic < 1 || topic > 4) {
      fault(start, rule::kTopicRange, "topic " + std::to_string(topic));
    } else if (topic != passage_) {
      fault(start, rule::kTopicOfPassage, "topic " + std::to_string(topic));
    }
    // Only values in range stand for the file in the key's comparison; the
    // others are faults of their own.
    if (f[kNumber] == expected) {
      if (f[kBest] >= 1 && f[kBest] <= 4) {
        facts_.best[expected - 1] = f[kBest];
      }
      // A topic in range is kept even when it is not the passage's own, since the facts record
      // what the file says.
      if (topic >= 1 && topic <= 4) {
        facts_.topic[expected - 1] = topic;
      }
      int longest = 0;
      for (int k = 0; k < 4; ++k) {
        longest =
            f[kExplanation1 + k] > longest ? f[kExplanation1 + k] : longest;
      }
      facts_.longest_explanation[expected - 1] = longest;
    }
  }

  void check_choice_rows(int start, const int* f) {
    // Uses the set named in the header, even if check_identity has faulted it, so that the letters
    // are compared with what the record claims.
    const char* letters = kChoiceLetters[letter_set_of_field(f[kLetterSet])];
    for (int k = 0; k < 4; ++k) {
      int row = f[kRow1 + k];
      std::string which = "choice " + std::string(1, letters[k]) + " row " +
                          std::to_string(row);
      if (row > kMaxChoiceRow) {
        fault(start, rule::kChoiceRowRange, which);
      } else if (row >= f[kTextLines]) {
        // Rows count from 0, so n = 8 allows rows 0 to 7. This test comes before the line is read;
        // otherwise a row could land in an explanation.
        fault(start, rule::kChoiceRowPastText, which);
      } else if (first_visible(file_.line(start + 1 + row)) != letters[k]) {
        fault(start + 1 + row, rule::kChoiceRowLetter, which);
      }
    }
  }

  // Whether the best answer is longer than every other choice, counted in
  // visible characters over its lines, and the other cue rules; only for
  // rows that run in order.
  void note_length_cue(int j, int start, const int* f) {
    int best = f[kBest];
    int n = f[kTextLines];
    if (best < 1 || best > 4 || n > kMaxTextLines) {
      return;
    }
    int length[4];
    std::string text[4];
    for (int k = 0; k < 4; ++k) {
      // A choice runs to the row before the next one, and the last to the end of the text: rows 3,
      // 5, 6 and 8 with n = 10 give 2, 1, 2 and 2 lines. Returning on rows out of order happens
      // before any fact is stored, so the choices stay empty.
      int first = f[kRow1 + k];
      int end = k < 3 ? f[kRow1 + k + 1] : n;
      if (first < 0 || end <= first || end > n) {
        return;
      }
      length[k] = 0;
      for (int row = first; row < end; ++row) {
        const std::string& line = file_.line(start + 1 + row);
        size_t indent = line.find_first_not_of(' ');
        // Indentation is left out of the length but stays in the text handed to check_cues.
        length[k] += visible_length(
            indent == std::string::npos ? std::string() : line.substr(indent));
        text[k] += line + " ";
      }
    }
    std::string stem;
    for (int row = 0; row < f[kRow1]; ++row) {
      stem += file_.line(start + 1 + row) + " ";
    }
    check_cues(file_.name, start, stem, text, best, faults_);
    for (int k = 0; k < 4; ++k) {
      facts_.choices[10 * (passage_ - 1) + j][k] = text[k];
    }
    bool longest = true;
    for (int k = 0; k < 4; ++k) {
      // A tie does not count as longest: 40, 40, 31 and 28 characters leave the flag false.
      if (k != best - 1 && length[k] >= length[best - 1]) {
        longest = false;
      }
    }
    facts_.best_longest[10 * (passage_ - 1) + j] = longest;
  }

  void check_widths(int start, const int* f) {
    int line = start + 1;
    for (int i = 0; i < f[kTextLines]; ++i, ++line) {
      if (visible_length(file_.line(line)) > kMaxWidth) {
        fault(line, rule::kQuestionWidth,
              std::to_string(visible_length(file_.line(line))) + " characters");
      }
    }
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < f[kExplanation1 + k]; ++i, ++line) {
        if (visible_length(file_.line(line)) > kMaxWidth) {
          fault(
              line, rule::kExplanationWidth,
              std::to_string(visible_length(file_.line(line))) + " characters");
        }
      }
    }
  }

  // Held by reference, so the TextFile must outlive this object; check_questions keeps it in a
  // local until run() returns.
  const TextFile& file_;
  int passage_;
  QuestionFacts& facts_;
  FaultList& faults_;
  int lengths_[kRecords - 1] = {};
};

}  // namespace

void check_questions(const std::string& folder,
                     int passage,
                     QuestionFacts& facts,
                     FaultList& faults) {
  TextFile file = load_checked(folder, question_file_name(passage),
                               LastLineEnd::kRequired, faults);
  if (!file.present) {
    return;
  }
  FileCheck(file, passage, facts, faults).run();
}

}  // namespace content_check
