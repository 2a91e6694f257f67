// The pixel protocols libchafa can speak (sixel, kitty, iTerm2) and which of
// them the terminal the environment names understands.
#pragma once

#include <cstdint>
#include <string>

namespace graphics {

enum class Protocol { kNone, kSixels, kKitty, kIterm2 };

// The protocol of the terminal that the environment (TERM and the variables
// terminals set) describes; kNone when it speaks none.
Protocol detect_protocol(char** environment);

// The rows the picture covers: all but the last, so that the cursor, which
// the protocols move below a picture, never scrolls the screen.
constexpr int kPictureRows = 24;

// The picture in the protocol, scaled to cover 80 x kPictureRows cells of
// cell_width x cell_height pixels.
std::string picture_in_protocol(Protocol protocol,
                                char** environment,
                                const uint8_t* picture,
                                int background,
                                int cell_width,
                                int cell_height);

// What takes the protocol's picture away again, where clearing the screen
// does not.
std::string remove_picture(Protocol protocol);

}  // namespace graphics
