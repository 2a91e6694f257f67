#include "menu/logo.h"

#include <cstdint>
#include <string>

#include "platform/files/file_read.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "windows/windows.h"

namespace menu {
namespace {

constexpr int kBlue = 1;
constexpr int kLogoSeconds = 5;

// Waits until the clock in whole seconds has passed `time`, asleep in the
// kernel rather than reading the clock over and over.
void wait_past(int64_t time) {
  for (int64_t now = platform::now_ms(); now / 1000 <= time;
       now = platform::now_ms()) {
    platform::sleep_ms(static_cast<int>((time + 1) * 1000 - now));
  }
}

}  // namespace

int graphics_test() {
  int answer = platform::set_video_mode(platform::kPictureMode);
  platform::restore_start_mode();
  return answer != 0 ? 1 : 0;
}

void DISPLAY() {
  // Raw bytes, no text translation; read while the text screen is up, as
  // the content files are: only a regular file, and without waiting, so a
  // pipe or a device in the picture's place cannot hold the menu on a blank
  // screen. Such a file counts as one that does not open.
  std::string bytes;
  if (platform::read_file_start(kLogoFileName, platform::kPictureBytes,
                                bytes) != platform::ReadResult::kRead) {
    FATAL(ERR_OPEN, "DISPLAY");
  }
  SET_VIDEO_MODE(platform::kPictureMode);
  platform::set_background_colour(kBlue);
  uint8_t* picture = platform::picture_base();
  for (int i = 0; i < platform::kPictureBytes; ++i) {
    // Past the end of the file the end-of-file value leaves its low byte,
    // 255.
    picture[i] = i < static_cast<int>(bytes.size())
                     ? static_cast<uint8_t>(bytes[i])
                     : uint8_t{255};
  }
  // The line break the PC writes here would scroll a terminal's screen under
  // the picture, so it is left out.
  SET_CURSOR(24, 0);
  wait_past(platform::now_seconds() + kLogoSeconds);
  platform::restore_start_mode();
}

}  // namespace menu
