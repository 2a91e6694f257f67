// A small content folder that passes every check, built as a model so that a
// test can break one rule at a time and know the lines it touches.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace content_fixture {

struct Record {
  int number, best, passage, letter_set, topic;
  int rows[4];
  std::vector<std::string> text;  // stem and choices: n lines
  std::vector<std::string> explanation[4];
};

struct QuestionFile {
  std::vector<Record> records;
};

struct Model {
  std::vector<std::string> passage[5];  // 1 to 4: the file's lines
  QuestionFile questions[5];            // 1 to 4
  std::vector<std::string> hints[5];    // 1 to 4: the hint file's lines
  std::map<std::string, std::vector<std::string>> help;
  std::vector<std::string> key;  // zr_zeb.dat's lines
  // zr_skill.dat: tag word of question q at skill_tags[q - 1]; rendered with
  // its number and category.
  std::vector<std::string> skill_tags;
  std::string score;  // sr_zeb.dat's bytes
};

// File name to lines, without line ends (the score file is kept apart).
using Lines = std::map<std::string, std::vector<std::string>>;
// File name to bytes as written.
using Bytes = std::map<std::string, std::string>;

Model good_model();
Lines render_lines(const Model& model);
Bytes render_bytes(const Lines& lines, const Model& model);
void write_folder(const std::string& folder, const Bytes& bytes);

// Where things stand in a rendered question file (lines from 1).
int record_start(const Model& model, int passage, int j);
int text_line(const Model& model, int passage, int j, int row);
int explanation_line(const Model& model, int passage, int j, int choice, int i);
int line_count(const Model& model, int passage);
// The header line of question j's hint block (lines from 1).
int hint_header(const Model& model, int passage, int j);

// Three-column field text ("  7", " 12") and a page table line.
std::string field(int value);
std::string page_table(const std::vector<int>& first,
                       const std::vector<int>& last);
// Writes a value into the 3-column field at the 1-based column.
void set_field(std::string& line, int column, const std::string& text);

// The category of a tag word, 0 for an unknown one; the skill line of a
// question with that tag (" 7 1 detail").
int skill_category(const std::string& tag);
std::string skill_line(int question, const std::string& tag);

// A line of that many visible characters.
std::string line_of(int visible);

}  // namespace content_fixture
