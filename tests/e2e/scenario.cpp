/*
 * Plays a list of steps against a program on a Pty and reports the first one whose screen is
 * wrong. For each step, run changes the size and sends the keys, waits until arrived says the
 * screen is there, then has check compare the fragments and goes on checking for as long as the
 * step is watched. Helpers return a problem as text, and an empty text means that all is well;
 * play adds the step, its keys and the whole screen to it. Text is compared as code points, one
 * for each cell, so that an index in a row is also a column.
 */
#include "tests/e2e/scenario.h"

#include <chrono>
#include <sstream>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The characters of UTF-8 text, as the terminal's cells hold them.
std::u32string decode(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of bytes that follow, and the mask keeps its payload bits.
    // For C3 A9, extra is 1 and lead gives 3, then 3 << 6 | 0x29 is U+00E9. The text has to be
    // valid UTF-8; if it is cut short, the loop stops at its end.
    size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t ch = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (size_t k = 1; k <= extra && i + k < text.size(); ++k) {
      ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    out += ch;
    i += extra + 1;
  }
  return out;
}

std::u32string row_chars(const Pty& pty, int row) {
  std::u32string chars;
  for (int col = 0; col < pty.terminal().cols(); ++col) {
    chars += pty.cell(row, col).ch;
  }
  return chars;
}

bool stands_at(const std::u32string& chars,
               int col,
               const std::u32string& text) {
  // compare throws when the start lies beyond the end, hence the test first. Text that would run
  // over the right edge simply does not match.
  return static_cast<size_t>(col) <= chars.size() &&
         chars.compare(static_cast<size_t>(col), text.size(), text) == 0;
}

std::string in_quotes(const std::string& text) {
  return "\"" + text + "\"";
}

std::string rows_named(const Fragment& f) {
  int last = f.last_row >= 0 ? f.last_row : f.row;
  return last == f.row
             ? "row " + std::to_string(f.row)
             : "rows " + std::to_string(f.row) + " to " + std::to_string(last);
}

// Where the fragment shows, as its rule has it; an empty text if it does,
// else what is wrong.
std::string place_of(const Pty& pty, const Fragment& f, int& row, int& col) {
  const std::u32string text = decode(f.text);
  // With both given, only this place is looked at, and last_row plays no part.
  if (f.row >= 0 && f.col >= 0) {
    row = f.row;
    col = f.col;
    if (!stands_at(row_chars(pty, row), col, text)) {
      return in_quotes(f.text) + " is not at row " + std::to_string(row) +
             " column " + std::to_string(col);
    }
    return "";
  }
  // Otherwise the first match from the top decides, and the row range is applied to it afterwards.
  // Text wanted on rows 5 to 7 that also stands on row 2 is a failure, even if row 6 has it too.
  for (row = 0; row < pty.terminal().rows(); ++row) {
    std::u32string chars = row_chars(pty, row);
    // Without a column the text may start anywhere in the row; with one it must start exactly
    // there.
    size_t at = f.col < 0                       ? chars.find(text)
                : stands_at(chars, f.col, text) ? static_cast<size_t>(f.col)
                                                : std::u32string::npos;
    if (at != std::u32string::npos) {
      col = static_cast<int>(at);
      break;
    }
  }
  if (row == pty.terminal().rows()) {
    return in_quotes(f.text) + " does not show" +
           (f.col >= 0 ? " at column " + std::to_string(f.col) : "");
  }
  int last = f.last_row >= 0 ? f.last_row : f.row;
  if (f.row >= 0 && (row < f.row || row > last)) {
    return in_quotes(f.text) + " first shows on row " + std::to_string(row) +
           ", not on " + rows_named(f);
  }
  return "";
}

std::string attribute_named(const char* name, bool on) {
  return std::string(on ? "" : "not ") + name;
}

std::string colour_of(const Pty& pty, const Fragment& f, int row, int col) {
  const size_t length = decode(f.text).size();
  // Each cell of the text is checked, so one wrong character in the middle is reported with its
  // own column.
  for (size_t k = 0; k < length; ++k) {
    const int at = col + static_cast<int>(k);
    const Cell cell = pty.cell(row, at);
    std::ostringstream out;
    out << in_quotes(f.text) << " at row " << row << " column " << at;
    // A colour of -1 accepts anything. Bold and reverse are compared only if the fragment sets
    // them.
    if ((f.fg >= 0 && cell.fg != f.fg) || (f.bg >= 0 && cell.bg != f.bg)) {
      out << " has colours " << cell.fg << " on " << cell.bg << ", not " << f.fg
          << " on " << f.bg << " (-1: any)";
      return out.str();
    }
    if (f.bold && cell.bold != *f.bold) {
      // Names what the cell is, not what was wanted: "is not bold" means that bold was expected.
      return out.str() + " is " + attribute_named("bold", cell.bold);
    }
    if (f.reverse && cell.reverse != *f.reverse) {
      return out.str() + " is " + attribute_named("reverse", cell.reverse);
    }
  }
  return "";
}

// row and col hold the place found only when place_of reports no problem, so the colours are read
// only then.
std::string check_shown(const Pty& pty, const Fragment& f) {
  int row = -1;
  int col = -1;
  std::string problem = place_of(pty, f, row, col);
  return problem.empty() ? colour_of(pty, f, row, col) : problem;
}

bool hidden_shows(const Pty& pty, const Fragment& f, int& row) {
  const std::u32string text = decode(f.text);
  // Without a row the whole screen is searched, otherwise row to last_row, or the one row. A
  // column is not considered. On a match, row stays at the line found, for the message.
  const int first = f.row >= 0 ? f.row : 0;
  const int last = f.row < 0         ? pty.terminal().rows() - 1
                   : f.last_row >= 0 ? f.last_row
                                     : f.row;
  for (row = first; row <= last; ++row) {
    if (row_chars(pty, row).find(text) != std::u32string::npos) {
      return true;
    }
  }
  return false;
}

// Everything the step expects of the screen now: empty when it holds.
std::string check(const Pty& pty, const Step& step) {
  for (const Fragment& f : step.shows) {
    std::string problem = check_shown(pty, f);
    if (!problem.empty()) {
      return problem;
    }
  }
  for (const Fragment& f : step.hides) {
    int row = -1;
    if (hidden_shows(pty, f, row)) {
      return in_quotes(f.text) + " shows on row " + std::to_string(row);
    }
  }
  return "";
}

// The moment the step's screen is there.
bool arrived(const Pty& pty, const Step& step) {
  // Only the text of the first fragment is waited for, anywhere on the screen. Its place and
  // colours are left to check, so a wrong colour fails at once instead of using up wait_ms. The
  // first fragment should be text that the screen before did not have, or the wait ends too early.
  if (!step.shows.empty()) {
    return pty.contains(step.shows.front().text);
  }
  int row = -1;
  // A step that only hides things has arrived when the last of them is gone.
  for (const Fragment& f : step.hides) {
    if (hidden_shows(pty, f, row)) {
      return false;
    }
  }
  return true;
}

// What is wrong when the step's screen did not come in time.
std::string not_arrived(const Pty& pty, const Step& step) {
  const std::string waited = std::to_string(step.wait_ms) + " ms";
  if (!step.shows.empty()) {
    return in_quotes(step.shows.front().text) + " did not show within " +
           waited;
  }
  return "still there after " + waited + ": " + check(pty, step);
}

std::string run(Pty& pty, const Step& step) {
  // Such a step would count as arrived at once and pass without testing anything.
  if (step.shows.empty() && step.hides.empty()) {
    return "the step expects nothing of the screen";
  }
  // The hook and the new size come before the keys, so the keys are sent to a program whose
  // terminal has already changed.
  if (step.before) {
    step.before();
  }
  if (step.resize.rows > 0) {
    pty.resize(step.resize.rows, step.resize.cols);
  }
  for (const Input& input : step.keys) {
    input.send(pty);
  }
  if (!pty.wait_until([&] { return arrived(pty, step); }, step.wait_ms)) {
    return not_arrived(pty, step);
  }
  // wait_until has let the output settle, so the other fragments of the same update have had time
  // to come in.
  std::string problem = check(pty, step);
  const auto watched = Clock::now();
  const auto end = watched + std::chrono::milliseconds(step.watch_ms);
  // Every 20 ms or sooner the whole step must still hold, which catches text that goes away or
  // turns up late. With a watch_ms of 0 the loop does not run.
  while (problem.empty() && Clock::now() < end) {
    pty.pump(20);
    problem = check(pty, step);
    if (!problem.empty()) {
      auto after = std::chrono::duration_cast<std::chrono::milliseconds>(
          Clock::now() - watched);
      problem = "after " + std::to_string(after.count()) +
                " ms of watching: " + problem;
    }
  }
  return problem;
}

}  // namespace

void Input::send(Pty& pty) const {
  if (key_) {
    pty.press(*key_);
  } else {
    pty.type(text_);
  }
}

std::string Input::describe() const {
  if (key_) {
    return key_name(*key_);
  }
  std::string shown;
  for (char c : text_) {
    unsigned char u = static_cast<unsigned char>(c);
    // Control characters are shown in caret form by flipping bit 0x40: 1 becomes ^A, 27 becomes ^[
    // and 127 becomes ^?.
    shown += u < 0x20 || u == 0x7F
                 ? "^" + std::string(1, static_cast<char>(u ^ 0x40))
                 : std::string(1, c);
  }
  return in_quotes(shown);
}

testing::AssertionResult play(Pty& pty, const Scenario& steps) {
  // Stops at the first failure, as later steps build on the screen this one should have left.
  // Steps are counted from 1 in the message.
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    std::string problem = run(pty, step);
    if (problem.empty()) {
      continue;
    }
    std::string keys;
    for (const Input& input : step.keys) {
      keys += " " + input.describe();
    }
    return testing::AssertionFailure()
           << "step " << i + 1 << " of " << steps.size() << " (" << step.what
           << ")" << (keys.empty() ? "" : ", keys" + keys) << ": " << problem
           << pty.dump();
  }
  return testing::AssertionSuccess();
}

}  // namespace e2e
