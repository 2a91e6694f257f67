/*
 * Finds the pixel protocol a terminal speaks and encodes the picture in it through libchafa. One
 * table ties each protocol to the sequence that reveals it and to the canvas mode that draws it,
 * so detection and drawing stay in step. Both look the terminal up from the environment they are
 * given, and release the libchafa objects they obtain.
 */
#include "platform/graphics/picture_protocol.h"

#include <chafa.h>

#include <vector>

#include "platform/graphics/picture_pixels.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace graphics {
namespace {

struct ProtocolSeq {
  Protocol protocol;
  ChafaTermSeq seq;  // the sequence that starts a picture
  ChafaPixelMode mode;
};

// In order of preference.
constexpr ProtocolSeq kProtocols[] = {
    {Protocol::kKitty, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1,
     CHAFA_PIXEL_MODE_KITTY},
    {Protocol::kSixels, CHAFA_TERM_SEQ_BEGIN_SIXELS, CHAFA_PIXEL_MODE_SIXELS},
    {Protocol::kIterm2, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE,
     CHAFA_PIXEL_MODE_ITERM2},
};

// The caller owns the returned reference and must give it back with chafa_term_info_unref.
ChafaTermInfo* term_info(char** environment) {
  return chafa_term_db_detect(chafa_term_db_get_default(), environment);
}

}  // namespace

Protocol detect_protocol(char** environment) {
  ChafaTermInfo* info = term_info(environment);
  Protocol found = Protocol::kNone;
  // The first match wins, so the table's order decides for a terminal that knows several
  // protocols.
  for (const ProtocolSeq& p : kProtocols) {
    if (chafa_term_info_have_seq(info, p.seq)) {
      found = p.protocol;
      break;
    }
  }
  chafa_term_info_unref(info);
  return found;
}

std::string picture_in_protocol(Protocol protocol,
                                char** environment,
                                const uint8_t* picture,
                                int background,
                                int cell_width,
                                int cell_height) {
  const ProtocolSeq* chosen = nullptr;
  for (const ProtocolSeq& p : kProtocols) {
    if (p.protocol == protocol) {
      chosen = &p;
    }
  }
  // kNone has no entry in the table and gives an empty string.
  if (chosen == nullptr) {
    return {};
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, platform::kCols, kPictureRows);
  chafa_canvas_config_set_cell_geometry(config, cell_width, cell_height);
  chafa_canvas_config_set_pixel_mode(config, chosen->mode);
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
  // Preprocessing would alter contrast and saturation, and the picture's four colours with them.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  std::vector<uint8_t> rgba = picture_rgba(picture, background);
  // The last argument is the length of a row in bytes, 320 * 4 = 1280. The alpha is not multiplied
  // into the colours.
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                               rgba.data(), platform::kPictureWidth,
                               platform::kPictureHeight,
                               platform::kPictureWidth * 4);
  // The terminal's own sequences, and the others' where it has none: the
  // protocol was chosen already.
  ChafaTermInfo* info = term_info(environment);
  ChafaTermInfo* fallback =
      chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  // Only sequences the terminal's entry lacks are filled in; its own stay.
  chafa_term_info_supplement(info, fallback);
  chafa_term_info_unref(fallback);
  GString* printed = chafa_canvas_print(canvas, info);
  // Copied by length, so a zero byte would not cut it short, and before g_string_free releases the
  // buffer.
  std::string bytes(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_term_info_unref(info);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return bytes;
}

// For the other protocols the result is empty, and hide passes even that on to the backend.
std::string remove_picture(Protocol protocol) {
  // Kitty keeps its pictures apart from the text: delete them all.
  return protocol == Protocol::kKitty ? "\x1b_Ga=d\x1b\\" : "";
}

}  // namespace graphics
