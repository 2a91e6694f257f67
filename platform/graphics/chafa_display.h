// The picture display of the menu's terminal: a pixel protocol, through
// libchafa, where the terminal speaks one; otherwise character cells in the
// screen memory (picture_cells), so that the picture takes the one path
// every screen takes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/picture_protocol.h"
#include "platform/graphics/pixel_codec.h"
#include "platform/picture.h"

namespace graphics {

// The size of one character cell in pixels; 0 by 0 when not known.
struct CellPixels {
  int width;
  int height;
};
using CellPixelsSource = CellPixels (*)();
// As the program's terminal reports it.
CellPixels terminal_cell_pixels();

class ChafaDisplay : public platform::PictureDisplay {
 public:
  // A pixel protocol is used only while the cell size is known (a picture
  // of a guessed size could scroll the screen); otherwise the cells serve.
  // The codec says which protocol the terminal speaks, asked the first time
  // the cell size is known.
  explicit ChafaDisplay(const PixelCodec* codec,
                        CellPixelsSource cell_pixels = terminal_cell_pixels)
      : codec_(codec), cell_pixels_(cell_pixels) {}
  // A protocol given (kNone: character cells), with the codec to speak it.
  explicit ChafaDisplay(Protocol protocol,
                        CellPixelsSource cell_pixels = terminal_cell_pixels,
                        const PixelCodec* codec = nullptr)
      : codec_(codec),
        cell_pixels_(cell_pixels),
        protocol_(protocol),
        protocol_known_(true) {}

  void show(const uint8_t* picture, int background) override;
  void hide() override;
  Protocol protocol() const { return protocol_; }

 private:
  const PixelCodec* codec_ = nullptr;
  CellPixelsSource cell_pixels_;
  Protocol protocol_ = Protocol::kNone;
  bool protocol_known_ = false;
  bool pixels_shown_ = false;
  // What is on the display, so that an unchanged picture is not sent again.
  bool shown_ = false;
  int shown_background_ = 0;
  std::vector<uint8_t> shown_picture_;
};

}  // namespace graphics
