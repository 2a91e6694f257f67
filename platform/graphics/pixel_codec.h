// How the logo goes out in a pixel protocol: which protocol the terminal
// speaks, the picture in it, and what takes it away. The menu loads the
// codec, and with it libchafa, only when its terminal reports a cell size in
// pixels, which a protocol picture needs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/picture_protocol.h"

namespace graphics {

struct PixelCodec {
  Protocol (*protocol)();
  std::string (*picture)(Protocol protocol,
                         const uint8_t* picture,
                         int background,
                         int cell_width,
                         int cell_height);
  std::string (*remove)(Protocol protocol);
};

// The codec linked into the program (libchafa with it).
extern const PixelCodec kLinkedPixelCodec;

// The codec of the module zeb_picture.so beside the program, loaded on its
// first use; without the module, no protocol.
extern const PixelCodec kModulePixelCodec;

}  // namespace graphics
