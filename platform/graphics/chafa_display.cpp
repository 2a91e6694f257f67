/*
 * Puts a picture on the terminal as pixel protocol bytes or as character cells, and takes it away
 * again. A show that changes something needs both a cell size and a protocol for pixels, and fills
 * the cells when either is missing. The copy of the last picture ends a repeated show early, until
 * hide forgets it.
 */
#include "platform/graphics/chafa_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/graphics/picture_cells.h"
#include "platform/platform.h"

namespace graphics {

CellPixels terminal_cell_pixels() {
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 ||
      size.ws_row == 0) {
    return {0, 0};
  }
  // A terminal that reports 0 pixels gives 0 here, which show takes as not known; 1280 pixels over
  // 80 columns give 16.
  return {size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
}

void ChafaDisplay::show(const uint8_t* picture, int background) {
  if (shown_ && background == shown_background_ &&
      std::equal(shown_picture_.begin(), shown_picture_.end(), picture)) {
    return;
  }
  shown_picture_.assign(picture, picture + platform::kPictureBytes);
  shown_background_ = background;
  shown_ = true;
  uint8_t* cells = platform::screen_base();
  CellPixels cell = {0, 0};
  if (codec_ != nullptr && (!protocol_known_ || protocol_ != Protocol::kNone)) {
    cell = cell_pixels_();
  }
  // Without a cell size the codec is not asked, and the question stays open for the next changed
  // picture.
  if (cell.width > 0 && cell.height > 0 && !protocol_known_) {
    protocol_ = codec_->protocol();
    protocol_known_ = true;
  }
  if (cell.width <= 0 || cell.height <= 0 || protocol_ == Protocol::kNone) {
    picture_cells(picture, background, cells);
    return;
  }
  // Blank cells of the background colour under and around the picture.
  uint8_t blank = static_cast<uint8_t>((background & 7) << 4 | background);
  for (int i = 0; i < platform::kScreenBytes; i += 2) {
    cells[i] = ' ';
    cells[i + 1] = blank;
  }
  platform::backend().show_pixels(
      codec_->picture(protocol_, picture, background, cell.width, cell.height));
  pixels_shown_ = true;
}

void ChafaDisplay::hide() {
  if (pixels_shown_) {
    platform::backend().show_pixels(codec_->remove(protocol_));
  }
  pixels_shown_ = false;
  shown_ = false;
}

}  // namespace graphics
