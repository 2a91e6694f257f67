// The one place where terminal input becomes PC key codes: the bytes a
// terminal sends for a key (plain characters, escape sequences, UTF-8) are
// cut into keys, and each key gets its PC code or is dropped.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace terminal {

// What the decoder made of the front of the input.
struct Decoded {
  size_t length;  // bytes taken; 0 when more bytes are needed to decide
  int key;        // the PC key code, or kDropped
};

// A key without a PC code: non-ASCII, Alt combinations, mouse reports, NUL
// and sequences no table knows.
constexpr int kDropped = -1;

// A terminfo key capability and the PC key code it stands for.
struct TerminfoKey {
  const char* capability;
  int key;
};

// The terminfo key capabilities the backend reads for the running terminal.
const std::vector<TerminfoKey>& terminfo_keys();

class KeyDecoder {
 public:
  // Knows the sequences of xterm, the Linux console, screen, tmux and rxvt.
  KeyDecoder();

  // Adds a sequence of the running terminal's own description; it wins over
  // the built-in meaning. Sequences that do not start with Esc are ignored
  // (single bytes are decoded by value).
  void add(const std::string& bytes, int key);

  // Decodes the key at the front of data. With complete false, an Esc or a
  // sequence cut short asks for more bytes (length 0); with complete true,
  // no more bytes are coming soon: a lone Esc is the Esc key, and a cut-off
  // sequence is dropped.
  Decoded decode(const char* data, size_t size, bool complete) const;

  // All keys of bytes that arrived together, dropped keys left out.
  std::vector<int> decode_all(const std::string& bytes) const;

 private:
  std::map<std::string, int> sequences_;
};

}  // namespace terminal
