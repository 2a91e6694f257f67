// The key decoder on any bytes a terminal (or anything else on the input)
// may send: every key it takes is a PC key code or dropped, it never takes
// more than it was given, and the input always moves on.
#include <cstdlib>
#include <string>

#include "platform/terminal/key_decoder.h"

namespace {

bool is_key_code(int key) {
  return key == terminal::kDropped || (key >= 0 && key <= 0xFFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const terminal::KeyDecoder decoder;
  const char* bytes = reinterpret_cast<const char*>(data);
  // Once as bytes that arrive in pieces (a sequence cut short waits), once
  // as the input's whole.
  for (bool complete : {false, true}) {
    size_t at = 0;
    while (at < size) {
      terminal::Decoded d = decoder.decode(bytes + at, size - at, complete);
      if (d.length > size - at || !is_key_code(d.key)) {
        std::abort();
      }
      if (d.length == 0) {
        if (complete) {
          std::abort();  // nothing more will come: it must decide
        }
        break;
      }
      at += d.length;
    }
  }
  for (int key : decoder.decode_all(std::string(bytes, size))) {
    if (key == terminal::kDropped || !is_key_code(key)) {
      std::abort();
    }
  }
  return 0;
}
