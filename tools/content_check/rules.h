// The rules the checker names in its faults.
#pragma once

namespace content_check::rule {

// Every file.
constexpr const char* kMissing = "file missing";
constexpr const char* kNotAscii = "character outside printable ASCII";
constexpr const char* kBareLf = "line end is not CR LF";
constexpr const char* kBareCr = "CR without LF";
constexpr const char* kNoFinalLineEnd = "last line has no CR LF";
constexpr const char* kMarkOpen = "colour mark not closed on its line";
// Counts raw characters, while the question and explanation width rules count visible ones, so a
// line can break this rule and keep those.
constexpr const char* kReaderSplits =
    "line longer than 73 characters (the line reader splits it)";

// Passage files.
constexpr const char* kNoCount = "heading does not begin with the line count";
// Comes together with kCountRange: a count of 98 breaks both, a count of 91 just the range.
constexpr const char* kCountTooBig = "line count above 97";
constexpr const char* kCountRange = "passage not 75 to 90 text lines";
// The heading is not counted: N = 80 needs a file of 81 lines.
constexpr const char* kCountMismatch =
    "line count does not match the text lines";
// Both sides are put in capitals first, and the topic may stand anywhere in the heading.
constexpr const char* kNoTopicName = "heading does not name the topic";
// A static_assert in check_passage.cpp ties the 70 to the limit in use, so the number and this
// text must change together.
constexpr const char* kPassageWidth = "passage line longer than 70 characters";
constexpr const char* kPassageMargin =
    "passage text line does not begin with a blank column";

// Question files.
constexpr const char* kTooManyLines = "file longer than 298 lines";
// Reported for the first bad length alone, and it suppresses kLengthMismatch for the whole file.
constexpr const char* kFileHeader =
    "file header lengths not right-aligned in 3 columns";
// An unreadable field stops the check of the file; text after field 14 is reported under this rule
// too, but the check goes on.
constexpr const char* kRecordHeader =
    "record header not 14 right-aligned 3-column fields";
constexpr const char* kLengthMismatch =
    "file header length does not match the record";
constexpr const char* kRecordPastEnd = "record runs past the end of the file";
constexpr const char* kMissingRecord = "file ends before its tenth record";
constexpr const char* kTrailingLines = "lines after the tenth record";
constexpr const char* kTextLines = "question text not 1 to 11 lines";
constexpr const char* kExplanationLines = "explanation not 1 to 20 lines";
// An answer of 18 lines breaks kSkippedTooLong as well, while one of 16 or 17 breaks that rule and
// not this one.
constexpr const char* kBestTooLong =
    "best answer's explanation over 17 lines (explanation window)";
constexpr const char* kPairTooLong =
    "best answer's and another choice's explanations over 16 lines "
    "(explanation window)";
constexpr const char* kSkippedTooLong =
    "best answer's explanation over 15 lines (skipped question)";
// For k = 2 the range is 11 to 20, and the order within it is fixed as well.
constexpr const char* kQuestionOrder =
    "question number out of order (file k holds 10(k-1)+1 to 10k)";
constexpr const char* kBestRange = "best answer not 1 to 4";
constexpr const char* kChoiceRowRange = "choice row not 0 to 10";
// Tested after kChoiceRowRange, so a row gets one of the two: with 8 text lines, row 9 is reported
// here and row 11 there.
constexpr const char* kChoiceRowPastText =
    "choice row beyond the question text";
constexpr const char* kChoiceRowLetter =
    "choice row does not point at a line beginning with the choice's letter";
constexpr const char* kPassageNumber = "passage number does not match the file";
constexpr const char* kLetterSet =
    "letter set not 0 on odd and 1 on even questions";
constexpr const char* kTopicRange = "topic not 1 to 4";
// Tested only when the topic is 1 to 4, so it never doubles kTopicRange.
constexpr const char* kTopicOfPassage = "topic not that of the passage";
constexpr const char* kQuestionWidth =
    "question text line wider than 72 visible characters (question window)";
constexpr const char* kExplanationWidth =
    "explanation line wider than 72 visible characters (explanation "
    "window)";
// note_length_cue calls the cue check only if the best answer is 1 to 4 and the choice rows run in
// order.
constexpr const char* kQuotedEcho =
    "best answer is the only choice sharing a word quoted in the stem";
constexpr const char* kAbsoluteCue =
    "best answer is the only choice without an absolute word";

// Hint files.
constexpr const char* kHintHeader =
    "hint header not # and a right-aligned 3-column number";
constexpr const char* kHintBeforeHeader = "hint line before the first header";
constexpr const char* kHintRange =
    "hint header names a question of another "
    "passage";
constexpr const char* kHintOrder = "hint block out of question order";
constexpr const char* kHintTwice = "two hint blocks for one question";
constexpr const char* kHintNoBlock = "question without a hint block";
constexpr const char* kHintBlockLines = "hint block not 1 to 6 lines";
constexpr const char* kHintWidth = "hint line longer than 42 characters";
constexpr const char* kHintMark = "colour mark in a hint line";
constexpr const char* kHintBlank = "blank line in a hint file";
constexpr const char* kHintNoRoom =
    "hint and longest explanation over 16 lines";

// Help files.
constexpr const char* kPageTable =
    "page table not 18 right-aligned 3-column fields";
constexpr const char* kPageMissing = "page not in the page table";
constexpr const char* kPageOrder = "page ends before it begins";
constexpr const char* kPageStart = "page begins on the page table line";
constexpr const char* kPagePastBuffer =
    "page beyond the lines the viewer reads";
constexpr const char* kPagePastFile = "page beyond the end of the file";
constexpr const char* kPageRows = "page has more lines than its window rows";
constexpr const char* kHelpWidth = "help line wider than its viewer window";

// zr_zeb.dat.
constexpr const char* kKeyTitle = "title line longer than 22 characters";
constexpr const char* kKeyDigits =
    "key and topics not 80 digits on the second line";
constexpr const char* kKeyTrailing = "characters after the 80 digits";
constexpr const char* kKeyRange = "key digit not 1 to 4";
constexpr const char* kKeyTopicRange = "topic digit not 1 to 4";
constexpr const char* kKeyMismatch =
    "key does not match the question file's best answer";
constexpr const char* kKeyTopicMismatch =
    "topic does not match the question file's topic";
constexpr const char* kLengthCue =
    "best answer is the longest choice in more than 12 of the 40 questions";
constexpr const char* kKeySpread =
    "best answers not spread over the four choices (7 to 13 each)";

// The word-matching strategy: the choice with the most content words found
// in the passage, ties counted as misses.
constexpr const char* kWordMatch =
    "the choice with the most words found in the passage is the best answer "
    "in more than 12 of the 40 questions";
// The two limits are separate: hits of 4, 4, 4 and 1 keep within this one in each passage, yet
// their total of 13 breaks kWordMatch.
constexpr const char* kWordMatchPassage =
    "the choice with the most words found in the passage is the best answer "
    "in more than 4 of its questions";

// zr_skill.dat.
constexpr const char* kSkillLines = "skill file not a title and 40 lines";
// A line with this fault adds nothing to the mix, so the count rules below may fail as a
// consequence.
constexpr const char* kSkillFormat =
    "skill line not a 2-column number, a category digit and a tag word";
// The line is still counted, under the passage of its position in the file and not of the number
// it gives.
constexpr const char* kSkillOrder = "skill line's question number out of order";
constexpr const char* kSkillTag = "tag word unknown";
// Like an unknown tag, a tag in the wrong category is left out of the mix counts.
constexpr const char* kSkillCategory = "tag word not in its category";
// The three counts share 40 questions: 23 + 11 + 6 fits, while 24 + 12 leaves 4 for category 3,
// one too few.
constexpr const char* kSkillCategoryCount =
    "category count outside its range (1: 22 to 24, 2: 10 to 12, 3: 5 to 7)";
// Counted over the whole file, not per passage.
constexpr const char* kSkillDetail = "more than 12 detail items";
constexpr const char* kSkillMainIdea = "passage without a main-idea item";
constexpr const char* kSkillInference =
    "passage with fewer than two inference items";
constexpr const char* kSkillVocabulary = "passage without a vocabulary item";
// The two tags are added together, so one item of either is enough.
constexpr const char* kSkillStructure =
    "passage without a function or structure item";
// Asked of passage 1 alone, in place of the tone rule that the others must meet. One item of each
// tag makes the two.
constexpr const char* kSkillFiction =
    "fiction passage with fewer than two character or point-of-view items";
constexpr const char* kSkillTone = "passage without a tone item";
// A passage counts once however many such items it has, so six of them in two passages still fail.
constexpr const char* kSkillIntegration =
    "category 3 items in fewer than three passages";

// sr_zeb.dat.
constexpr const char* kScoreLines = "score file not six lines";
constexpr const char* kScoreName = "name not 1 to 22 characters";
// Leading zeros are required: "0900" passes and "900" does not.
constexpr const char* kScoreSeconds = "seconds not four digits 0000 to 2100";
// Compared as text, whether or not the lines are valid, so it can come on top of kScoreSeconds.
constexpr const char* kScoreSecondsTwice = "the two seconds lines differ";
constexpr const char* kScoreStatus = "status not 0, 1, 4, 5 or 8";
constexpr const char* kScoreReserved = "reserved value not two digits";
// The length and the codes share this one fault, so 39 valid codes are reported in the same words
// as a stray 7.
constexpr const char* kScoreAnswers = "answers not 40 codes 0 to 4 or 9";
constexpr const char* kScoreFinalLineEnd = "answer line ends with a line end";
// Names the values of an unused file; valid seconds of 1500 on both lines break this rule alone.
constexpr const char* kScoreNotCleared =
    "shipped score file not cleared (2100, 2100, 0, 99, forty 0)";

// zeblogo.pic.
constexpr const char* kLogoSize = "logo picture shorter than 16384 bytes";

}  // namespace content_check::rule
