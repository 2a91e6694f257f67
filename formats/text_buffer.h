// The buffer of a content file: fixed-width lines in which line i holds file
// line i with its newline, and line 0 stays empty.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TextBuffer {
 public:
  // What a buffer calls when its lines cannot be allocated, so that each
  // program ends with its own error; should it return, the buffer has no
  // lines.
  using NoMemory = void (*)();

  // Allocates the lines; calls no_memory when memory runs out.
  TextBuffer(int lines, int width, NoMemory no_memory);

  int lines() const { return lines_; }
  int width() const { return width_; }
  // Line i, NUL-terminated; an empty line for i outside the buffer.
  const char* line(int i) const;
  char* mutable_line(int i);
  // Copies text (at most width - 1 characters) into line i.
  void set_line(int i, const char* text);
  void clear();
  // Reads text into lines 1 onward with a line reader of the buffer's width
  // until the text or the buffer ends; returns the last line filled.
  int fill_from(const std::string& text);

 private:
  int lines_;
  int width_;
  std::vector<char> bytes_;
};
