/*
 * Builds a set of content files in memory and turns it into files on disk in stages. good_model
 * fills a Model, render_lines lays it out as named lists of lines, render_bytes adds the line ends
 * and two files that are not kept as lines, and write_folder stores the result. A test can change
 * the model before rendering, or the lines before render_bytes. The position functions at the end
 * work from the record sizes in the model they are given, so they follow a test's changes to it.
 */
#include "tests/unit/content_files/content_fixture.h"

#include <fstream>

namespace content_fixture {

namespace {

// Passages count from 1, so entry 0 is a filler that lets k index the table directly.
const char* const kTopics[] = {"", "PROSE FICTION", "HUMANITIES",
                               "SOCIAL STUDIES", "NATURAL SCIENCES"};
const char kLetters[2][4] = {{'A', 'B', 'C', 'D'}, {'F', 'G', 'H', 'J'}};

std::vector<std::string> passage_lines(int k) {
  std::vector<std::string> lines{"80  " + std::string(kTopics[k]) +
                                 ": Fixture Passage " + std::to_string(k)};
  for (int i = 2; i <= 81; ++i) {
    lines.push_back(" Line " + std::to_string(i) + " of fixture passage " +
                    std::to_string(k) + ".");
  }
  lines[10] = " " + line_of(69);  // the longest line the strip shows whole
  lines[11] = "{ A line} with {a mark} and @another}.";
  return lines;
}

// Blocks of 1 to 6 lines, the longest line as wide as the window lets it be.
std::vector<std::string> hint_lines(int k) {
  std::vector<std::string> lines{"Fixture hints " + std::to_string(k)};
  for (int j = 0; j < 10; ++j) {
    lines.push_back("#" + field(10 * (k - 1) + j + 1));
    // The block size starts over after six: j = 5 gives 6 lines, j = 6 gives 1 and j = 9 gives 4.
    for (int i = 0; i <= j % 6; ++i) {
      lines.push_back("Reread line " + std::to_string(i + 2 * j) + ".");
    }
  }
  // Index 0 is the title and index 1 the first "#" line, so this replaces the only line of the
  // first block.
  lines[2] = line_of(42);
  return lines;
}

// Every value follows from k and j. For k = 2, j = 3 the number is 14, best is 13 % 4 + 1 = 2, the
// letter set is 1 because 14 is even, and one stem line makes five text lines.
Record record(int k, int j) {
  Record r{};
  r.number = 10 * (k - 1) + j + 1;
  r.best = (r.number - 1) % 4 + 1;
  r.passage = k;
  r.letter_set = r.number % 2 == 1 ? 0 : 1;
  r.topic = k;
  int stem = 1 + j % 3;
  for (int i = 0; i < stem; ++i) {
    r.text.push_back("Stem line " + std::to_string(i + 1) + " of question " +
                     std::to_string(r.number) + "?");
  }
  for (int c = 0; c < 4; ++c) {
    // The index in text, from 0, of this choice's line; the stem takes the indexes before it.
    r.rows[c] = stem + c;
    r.text.push_back(std::string(1, kLetters[r.letter_set][c]) + ". Choice " +
                     std::to_string(c + 1) + " of {question} " +
                     std::to_string(r.number) + ".");
    // The four counts are 1 to 4 in rotated order, so each record gets 10 explanation lines: j = 3
    // gives 4, 1, 2, 3.
    int lines = 1 + (j + c) % 4;
    for (int i = 0; i < lines; ++i) {
      r.explanation[c].push_back("Why choice " + std::to_string(c + 1) +
                                 " is @right or wrong}, line " +
                                 std::to_string(i + 1) + ".");
    }
  }
  // With j = 0 there is one stem line and one line in the first explanation, so text[1] is the
  // first choice and both indexes exist.
  if (j == 0) {
    r.text[1] = std::string(1, kLetters[r.letter_set][0]) + line_of(71);
    r.explanation[0][0] = line_of(72);
  }
  return r;
}

// The 1 is the header line. An unchanged record takes 16, 17 or 18 lines, depending on its stem.
int record_length(const Record& r) {
  int n = 1 + static_cast<int>(r.text.size());
  for (const auto& e : r.explanation) {
    n += static_cast<int>(e.size());
  }
  return n;
}

// Fourteen fields of three columns. The five line counts come first, so the question number starts
// at column 16.
std::string record_header(const Record& r) {
  std::string line = field(static_cast<int>(r.text.size()));
  for (const auto& e : r.explanation) {
    line += field(static_cast<int>(e.size()));
  }
  line += field(r.number) + field(r.best);
  for (int row : r.rows) {
    line += field(row);
  }
  return line + field(r.passage) + field(r.letter_set) + field(r.topic);
}

std::vector<std::string> question_lines(const QuestionFile& file) {
  // The count is fixed at 10, even when a test has added or removed records.
  std::string header = " 10";
  // L1 to L9 are the first nine records' lengths; 0 for a missing record.
  for (size_t j = 0; j < 9; ++j) {
    header +=
        field(j < file.records.size() ? record_length(file.records[j]) : 0);
  }
  std::vector<std::string> lines{header, "Fixture questions"};
  for (const Record& r : file.records) {
    lines.push_back(record_header(r));
    lines.insert(lines.end(), r.text.begin(), r.text.end());
    for (const auto& e : r.explanation) {
      lines.insert(lines.end(), e.begin(), e.end());
    }
  }
  return lines;
}

// A help file whose page 0 fills its window and whose line 2 is as wide as
// the window lets a line be.
std::vector<std::string> help_lines(const std::string& name,
                                    int rows,
                                    int cols,
                                    int last_line,
                                    bool intro) {
  // last_line matters only for the intro, whose page 1 is the last five lines of the file: 70 to
  // 74 for 74. Otherwise page 1 is the five lines after page 0: 22 to 26 for 20 rows.
  int page1_first = intro ? last_line - 4 : rows + 2;
  int page1_last = intro ? last_line : rows + 6;
  std::vector<std::string> lines{
      page_table({2, page1_first}, {rows + 1, page1_last})};
  for (int i = 2; i <= page1_last; ++i) {
    lines.push_back("Help line " + std::to_string(i) + " of " + name + ".");
  }
  // Counts the characters between the braces: 65 columns give 64, while 75 would give 74 and are
  // held to 71.
  int widest = cols - 1 < 71 ? cols - 1 : 71;
  lines[1] = "{" + line_of(widest) + "}";
  return lines;
}

// Each passage has the skills that the mix asks of it, with 23, 12 and 5
// items in the three categories and 6 detail items.
const std::vector<std::string> kSkillTags[5] = {
    {},
    {"main-idea", "inference", "inference", "character", "character", "detail",
     "vocabulary", "function", "point-of-view", "synthesis"},
    {"main-idea", "inference", "inference", "detail", "comparison",
     "vocabulary", "function", "tone", "argument", "synthesis"},
    {"main-idea", "inference", "inference", "cause", "detail", "detail",
     "vocabulary", "structure", "tone", "argument"},
    {"main-idea", "inference", "inference", "detail", "detail", "cause",
     "vocabulary", "function", "tone", "argument"},
};

}  // namespace

// The whole word must match, case included: "tone" gives 2, "Tone" gives 0.
int skill_category(const std::string& tag) {
  for (const char* t : {"detail", "inference", "main-idea", "sequence", "cause",
                        "comparison", "character"}) {
    if (tag == t) {
      return 1;
    }
  }
  for (const char* t :
       {"vocabulary", "function", "structure", "point-of-view", "tone"}) {
    if (tag == t) {
      return 2;
    }
  }
  return tag == "argument" || tag == "synthesis" ? 3 : 0;
}

// Dropping the first column of the field leaves a two-column number, which holds questions up to
// 99.
std::string skill_line(int question, const std::string& tag) {
  return field(question).substr(1) + " " + std::to_string(skill_category(tag)) +
         " " + tag;
}

std::string field(int value) {
  std::string n = std::to_string(value);
  // The size test keeps the unsigned subtraction from wrapping. A value of four digits is written
  // whole and shifts the fields after it.
  return std::string(n.size() < 3 ? 3 - n.size() : 0, ' ') + n;
}

// The nine first lines fill columns 1 to 27 and the nine last lines columns 28 to 54. Pages
// without an entry get 0, and entries past the ninth are ignored.
std::string page_table(const std::vector<int>& first,
                       const std::vector<int>& last) {
  std::string line;
  for (int p = 0; p < 18; ++p) {
    const std::vector<int>& side = p < 9 ? first : last;
    size_t i = static_cast<size_t>(p % 9);
    line += field(i < side.size() ? side[i] : 0);
  }
  return line;
}

// Overwrites exactly as many characters as text has, so pass all three columns, as field(7) does,
// or old digits stay behind.
void set_field(std::string& line, int column, const std::string& text) {
  line.replace(static_cast<size_t>(column - 1), text.size(), text);
}

// Needs at least 1, since back() requires a character. line_of(7) cuts "word word " to "word wo"
// and ends as "word w.".
std::string line_of(int visible) {
  std::string line;
  while (static_cast<int>(line.size()) < visible) {
    line += "word ";
  }
  line.resize(static_cast<size_t>(visible));
  line.back() = '.';
  return line;
}

Model good_model() {
  Model m;
  std::string key, topics;
  for (int k = 1; k <= 4; ++k) {
    m.passage[k] = passage_lines(k);
    m.hints[k] = hint_lines(k);
    for (int j = 0; j < 10; ++j) {
      m.questions[k].records.push_back(record(k, j));
      // Taken from the record itself, so the key agrees with the questions: 40 best digits, then
      // 40 passage digits.
      key += std::to_string(m.questions[k].records.back().best);
      topics += std::to_string(k);
    }
    m.skill_tags.insert(m.skill_tags.end(), kSkillTags[k].begin(),
                        kSkillTags[k].end());
  }
  m.help["zeb_r.hlp"] = help_lines("zeb_r.hlp", 20, 72, 49, false);
  m.help["zeb_rt.hlp"] = help_lines("zeb_rt.hlp", 20, 72, 49, false);
  m.help["zeb_rx.hlp"] = help_lines("zeb_rx.hlp", 20, 72, 49, false);
  m.help["zeb_rs.hlp"] = help_lines("zeb_rs.hlp", 21, 75, 49, false);
  m.help["menu1.hlp"] = help_lines("menu1.hlp", 19, 65, 74, false);
  m.help["intro.hlp"] = help_lines("intro.hlp", 20, 73, 74, true);
  m.key = {"ZEB READING answer key", key + topics};
  // Carries its own line ends because render_bytes copies it unchanged.
  m.score = "New Student\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0');
  return m;
}

Lines render_lines(const Model& model) {
  Lines lines;
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k);
    lines["zebr0" + n + ".p1"] = model.passage[k];
    lines["zebr0" + n + ".dat"] = question_lines(model.questions[k]);
    lines["zebr0" + n + ".hnt"] = model.hints[k];
  }
  for (const auto& [name, help] : model.help) {
    lines[name] = help;
  }
  lines["zr_zeb.dat"] = model.key;
  std::vector<std::string> skills{"ZEB READING skills"};
  for (size_t q = 0; q < model.skill_tags.size(); ++q) {
    skills.push_back(skill_line(static_cast<int>(q) + 1, model.skill_tags[q]));
  }
  lines["zr_skill.dat"] = skills;
  return lines;
}

Bytes render_bytes(const Lines& lines, const Model& model) {
  Bytes bytes;
  for (const auto& [name, file] : lines) {
    std::string text;
    for (const std::string& line : file) {
      text += line + "\r\n";
    }
    bytes[name] = text;
  }
  // Set after the loop, so these two replace any entry of the same name in lines.
  bytes["sr_zeb.dat"] = model.score;
  bytes["zeblogo.pic"] = std::string(16384, '\0');
  return bytes;
}

void write_folder(const std::string& folder, const Bytes& bytes) {
  for (const auto& [name, text] : bytes) {
    // Binary mode keeps "\r\n" as it is on systems that would expand "\n". The temporary stream
    // closes the file at the end of the statement.
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  }
}

// Starts at 3 because the length table and the title come first. In passage 1, record j = 1 starts
// at 3 + 16 = 19.
int record_start(const Model& model, int passage, int j) {
  int line = 3;
  for (int i = 0; i < j; ++i) {
    line +=
        record_length(model.questions[passage].records[static_cast<size_t>(i)]);
  }
  return line;
}

int text_line(const Model& model, int passage, int j, int row) {
  return record_start(model, passage, j) + 1 + row;
}

int explanation_line(const Model& model,
                     int passage,
                     int j,
                     int choice,
                     int i) {
  const Record& r = model.questions[passage].records[static_cast<size_t>(j)];
  // A row just past the text is the first explanation line. For passage 1, j = 1, choice 2 this
  // gives 19 + 1 + 6 = 26, and the 2 + 3 lines of the earlier choices lead to 31.
  int line = text_line(model, passage, j, static_cast<int>(r.text.size()));
  for (int c = 0; c < choice; ++c) {
    line += static_cast<int>(r.explanation[c].size());
  }
  return line + i;
}

int line_count(const Model& model, int passage) {
  // The start of an eleventh record, less one; the passage must have at least ten records.
  return record_start(model, passage, 10) - 1;
}

// Searches the lines rather than computing, so it still holds after a test resizes blocks; 0 means
// the header is absent.
int hint_header(const Model& model, int passage, int j) {
  const std::vector<std::string>& lines = model.hints[passage];
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#" + field(10 * (passage - 1) + j + 1)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace content_fixture
