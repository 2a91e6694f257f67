// The picture display of the menu's terminal: a pixel protocol, through
// libchafa, where the terminal speaks one; otherwise character cells in the
// screen memory (picture_cells), so that the picture takes the one path
// every screen takes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/picture_protocol.h"
#include "platform/picture.h"

namespace graphics {

// The pixel protocol of the program's terminal, as its environment tells.
Protocol terminal_protocol();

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
  // kNone: character cells. A pixel protocol is used only while the cell
  // size is known (a picture of a guessed size could scroll the screen);
  // otherwise the cells serve.
  explicit ChafaDisplay(Protocol protocol,
                        CellPixelsSource cell_pixels = terminal_cell_pixels)
      : protocol_(protocol), cell_pixels_(cell_pixels) {}

  void show(const uint8_t* picture, int background) override;
  void hide() override;
  Protocol protocol() const { return protocol_; }

 private:
  Protocol protocol_ = Protocol::kNone;
  CellPixelsSource cell_pixels_;
  bool pixels_shown_ = false;
  // What is on the display, so that an unchanged picture is not sent again.
  bool shown_ = false;
  int shown_background_ = 0;
  std::vector<uint8_t> shown_picture_;
};

}  // namespace graphics
