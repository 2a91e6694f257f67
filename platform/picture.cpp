/*
 * Keeps the picture memory and the mode flag, and swaps the text screen out and back around mode
 * 4. Entering the mode saves the screen memory; leaving it hides the display and copies the saved
 * text back. The waits in platform.cpp draw the picture through show_picture_if_set.
 */
#include "platform/picture.h"

#include <cstring>

#include "platform/platform.h"

namespace platform {
namespace {

PictureDisplay* display = nullptr;
bool picture_set = false;
int background = 0;
uint8_t picture[kPictureBytes];
// The text screen while the picture is up.
uint8_t text_screen[kScreenBytes];

bool colour_display() {
  Backend* current = installed_backend();
  if (current == nullptr) {
    return false;
  }
  int mode = current->video_mode();
  return mode == 2 || mode == 3;
}

void leave_picture_mode() {
  if (!picture_set) {
    return;
  }
  picture_set = false;
  // The display first, while the screen memory still holds the picture.
  if (display != nullptr) {
    display->hide();
  }
  std::memcpy(screen_base(), text_screen, sizeof text_screen);
}

}  // namespace

void install_picture_display(PictureDisplay* new_display) {
  // Runs before the pointer changes, so that the old display is the one told to hide.
  leave_picture_mode();
  display = new_display;
}

uint8_t* picture_base() {
  return picture;
}

int set_video_mode(int mode) {
  if (mode != kPictureMode) {
    leave_picture_mode();
    return mode == 2 || mode == 3 || mode == 7 ? 1 : 0;
  }
  if (display == nullptr || !colour_display()) {
    return 0;
  }
  // Setting mode 4 again clears the picture but keeps the text saved first.
  if (!picture_set) {
    std::memcpy(text_screen, screen_base(), sizeof text_screen);
    picture_set = true;
  }
  std::memset(picture, 0, sizeof picture);
  background = 0;
  return 1;
}

void restore_start_mode() {
  leave_picture_mode();
}

void set_background_colour(int colour) {
  background = colour & 15;
}

bool picture_mode_set() {
  return picture_set;
}

void show_picture_if_set() {
  if (picture_set && display != nullptr) {
    display->show(picture, background);
  }
}

// Neither hides nor copies back: install fills the screen memory with blanks right after this
// call.
void reset_picture_mode() {
  picture_set = false;
  background = 0;
}

}  // namespace platform
