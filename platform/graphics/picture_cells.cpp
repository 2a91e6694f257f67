#include "platform/graphics/picture_cells.h"

#include <chafa.h>

#include <vector>

#include "platform/graphics/picture_pixels.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/terminal/cp437.h"

namespace graphics {
namespace {

// ANSI pen numbers (red 1, blue 4) to PC colours (blue 1, red 4); the
// table is its own inverse, and the bright half is the same plus 8.
constexpr int kPcOfPen[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int pc_colour(int pen, int otherwise) {
  if (pen < 0 || pen > 15) {
    return otherwise;
  }
  return kPcOfPen[pen & 7] | (pen & 8);
}

}  // namespace

// Space, full block, the four halves and the three shades.
const char32_t kCellSymbols[] = {U' ',      U'\u2588', U'\u2580',
                                 U'\u2584', U'\u258C', U'\u2590',
                                 U'\u2591', U'\u2592', U'\u2593'};
const int kCellSymbolCount = sizeof kCellSymbols / sizeof kCellSymbols[0];

void picture_cells(const uint8_t* picture, int background, uint8_t* cells) {
  ChafaSymbolMap* symbols = chafa_symbol_map_new();
  for (char32_t symbol : kCellSymbols) {
    chafa_symbol_map_add_by_range(symbols, symbol, symbol);
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, platform::kCols, platform::kRows);
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_INDEXED_16);
  chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
  chafa_canvas_config_set_symbol_map(config, symbols);
  // The picture's colours as they are: no contrast or saturation boost.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_work_factor(config, 1.0f);
  ChafaCanvas* canvas = chafa_canvas_new(config);

  std::vector<uint8_t> rgba = picture_rgba(picture, background);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                               rgba.data(), platform::kPictureWidth,
                               platform::kPictureHeight,
                               platform::kPictureWidth * 4);
  int fallback = pixel_colour(0, background);
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kCols; ++col) {
      int code =
          cp437::from_unicode(chafa_canvas_get_char_at(canvas, col, row));
      int fg = -1, bg = -1;
      chafa_canvas_get_raw_colors_at(canvas, col, row, &fg, &bg);
      uint8_t* cell = cells + (row * platform::kCols + col) * 2;
      cell[0] = static_cast<uint8_t>(code > 0 ? code : ' ');
      cell[1] = static_cast<uint8_t>(pc_colour(bg, fallback) << 4 |
                                     pc_colour(fg, fallback));
    }
  }
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbols);
}

}  // namespace graphics
