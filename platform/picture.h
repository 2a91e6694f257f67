// Video mode 4, the graphics mode of the logo picture: 320x200 pixels in four
// colours, its picture memory in the PC's layout, its background colour, and
// the picture display that shows it on this machine's screen.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kPictureMode = 4;
constexpr int kPictureBytes = 16384;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;

// Shows the picture memory on the display while mode 4 is set.
class PictureDisplay {
 public:
  virtual ~PictureDisplay() = default;
  // Draws the picture with the background colour (0 to 15, the PC's 16
  // colours); called each time the screen is shown while mode 4 is set.
  virtual void show(const uint8_t* picture, int background) = 0;
  // Takes the picture away: the text screen is back in the screen memory.
  virtual void hide() = 0;
};

// The display that can show mode 4; without one (nullptr), or on a display
// without colour, mode 4 cannot be set.
void install_picture_display(PictureDisplay* display);

// The picture memory of mode 4: kPictureBytes, zeroed when the mode is set.
uint8_t* picture_base();

// Switches the display into a video mode: 4 the picture mode, 2, 3 or 7 the
// text screen. Non-zero when the mode is set, 0 when the display cannot show
// it (then nothing changes).
int set_video_mode(int mode);
// Back to the text mode the program started in; the text screen as it was
// before mode 4 is drawn anew.
void restore_start_mode();
// The colour of pixel value 0 in mode 4; set to 0 with the mode.
void set_background_colour(int colour);
bool picture_mode_set();

// Draws the picture when mode 4 is set; the services that show the screen
// (key waits, sleep) call it.
void show_picture_if_set();

// Back to the text mode without drawing, when a backend is installed.
void reset_picture_mode();

}  // namespace platform
