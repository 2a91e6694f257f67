// The pixel codec through libchafa, linked in: for the module and the tests.
#include <glib.h>

#include "platform/graphics/pixel_codec.h"

namespace graphics {
namespace {

// g_get_environ returns a copy of the environment, which is freed once the protocol is found.
Protocol environment_protocol() {
  char** environment = g_get_environ();
  Protocol protocol = detect_protocol(environment);
  g_strfreev(environment);
  return protocol;
}

// Takes the environment anew for each picture, since the encoder looks up the terminal's sequences
// in it.
std::string picture_for(Protocol protocol,
                        const uint8_t* picture,
                        int background,
                        int cell_width,
                        int cell_height) {
  char** environment = g_get_environ();
  std::string bytes = picture_in_protocol(protocol, environment, picture,
                                          background, cell_width, cell_height);
  g_strfreev(environment);
  return bytes;
}

}  // namespace

// A const object is local to its source file by default; the extern declaration in the header
// makes this one visible to others.
const PixelCodec kLinkedPixelCodec = {environment_protocol, picture_for,
                                      remove_picture};

}  // namespace graphics
