// The picture display of the menu's terminal, through libchafa: a pixel
// protocol where the terminal speaks one, otherwise character cells in the
// screen memory, so that the picture takes the one path every screen takes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/picture_protocol.h"
#include "platform/picture.h"

namespace graphics {

// The pixel protocol of the program's terminal, as its environment tells.
Protocol terminal_protocol();

class ChafaDisplay : public platform::PictureDisplay {
 public:
  // kNone: character cells.
  explicit ChafaDisplay(Protocol protocol) : protocol_(protocol) {}

  void show(const uint8_t* picture, int background) override;
  void hide() override;
  Protocol protocol() const { return protocol_; }

 private:
  Protocol protocol_ = Protocol::kNone;
  // What is on the display, so that an unchanged picture is not sent again.
  bool shown_ = false;
  int shown_background_ = 0;
  std::vector<uint8_t> shown_picture_;
};

}  // namespace graphics
