// The pixel codec as a module (zeb_picture.so), so that the menu loads
// libchafa only for a terminal that can show a protocol picture.
#include <cstdlib>
#include <cstring>

#include "platform/graphics/pixel_codec.h"

namespace {

// The bytes cross the module's border in malloc's memory, so the caller must release them with
// free. The extra byte is not written: it keeps an empty string from asking for 0 bytes, for which
// malloc may return null. Null thus means a failed allocation, and size is then left as it was.
char* copied(const std::string& bytes, size_t* size) {
  char* out = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (out != nullptr) {
    std::memcpy(out, bytes.data(), bytes.size());
    *size = bytes.size();
  }
  return out;
}

}  // namespace

// C linkage keeps the plain name, by which the loading side looks the function up; the protocol
// travels as an int.
extern "C" int zeb_picture_protocol() {
  return static_cast<int>(graphics::kLinkedPixelCodec.protocol());
}

extern "C" char* zeb_picture_in_protocol(int protocol,
                                         const uint8_t* picture,
                                         int background,
                                         int cell_width,
                                         int cell_height,
                                         size_t* size) {
  return copied(graphics::kLinkedPixelCodec.picture(
                    static_cast<graphics::Protocol>(protocol), picture,
                    background, cell_width, cell_height),
                size);
}

extern "C" char* zeb_picture_removal(int protocol, size_t* size) {
  return copied(graphics::kLinkedPixelCodec.remove(
                    static_cast<graphics::Protocol>(protocol)),
                size);
}
