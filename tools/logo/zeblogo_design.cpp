#include "tools/logo/zeblogo_design.h"

#include <cstdlib>

namespace logo {
namespace {

// Every edge lies on a multiple of 4 pixels, so that a terminal that shows
// the picture as character cells (4 by 8 pixels, split in half) shows it
// sharply too.
constexpr int kGrid = 4;
constexpr int kSpine = 160;      // the book's middle column
constexpr int kHalfWidth = 124;  // spine to the outer edge of a page

// Letters with a magenta shadow down and to the right, centred.
void shadowed_text(Canvas& canvas,
                   int y,
                   const char* letters,
                   int scale_x,
                   int scale_y,
                   int gap,
                   int value) {
  int width = Canvas::text_width(letters, scale_x, gap);
  int x = (kWidth - width) / 2 / kGrid * kGrid;
  canvas.text(x + kGrid, y + kGrid, letters, scale_x, scale_y, gap, kMagenta);
  canvas.text(x, y, letters, scale_x, scale_y, gap, value);
}

// How far a page sags towards the spine: 0 at the outer edge, `depth` at
// the spine, in steps of the grid.
int sag(int x, int depth) {
  int distance = std::abs(x - kSpine);
  return depth * (kHalfWidth - distance) / kHalfWidth / kGrid * kGrid;
}

void open_book(Canvas& canvas, int top, int bottom) {
  // The cover, a little larger than the pages, and the pages on it.
  for (int x = kSpine - kHalfWidth - kGrid; x < kSpine + kHalfWidth + kGrid;
       ++x) {
    canvas.fill_column(x, top + 8 + sag(x, 12), bottom + 3 + sag(x, 4),
                       kMagenta);
  }
  for (int x = kSpine - kHalfWidth; x < kSpine + kHalfWidth; ++x) {
    canvas.fill_column(x, top + sag(x, 12), bottom - 1 + sag(x, 4), kWhite);
  }
  // Five lines of text on each page, the last one short.
  for (int line = 0; line < 5; ++line) {
    int y = top + 8 + line * 8;
    for (int x = kSpine - kHalfWidth + 12; x < kSpine + kHalfWidth - 12; ++x) {
      int from_spine = std::abs(x - kSpine);
      bool gutter = from_spine < 12;
      bool short_line = line == 4 && from_spine > 72;
      if (!gutter && !short_line) {
        canvas.fill_column(x, y + sag(x, 8), y + sag(x, 8) + 3, kCyan);
      }
    }
  }
  // The spine.
  canvas.fill_rect(kSpine - 2, top + sag(kSpine, 12), kGrid,
                   bottom - top + 4 + sag(kSpine, 4) - sag(kSpine, 12),
                   kMagenta);
}

}  // namespace

Canvas draw_zeblogo() {
  Canvas canvas;
  // A cyan rule above and below the title.
  canvas.fill_rect(16, 4, kWidth - 32, kGrid, kCyan);
  shadowed_text(canvas, 12, "ZEB", 16, 8, 16, kWhite);
  shadowed_text(canvas, 76, "READING", 8, 6, 4, kCyan);
  canvas.fill_rect(16, 128, kWidth - 32, kGrid, kCyan);
  open_book(canvas, 140, 188);
  return canvas;
}

}  // namespace logo
