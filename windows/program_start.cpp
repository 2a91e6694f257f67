/*
 * Clears the state of an earlier run before START_SCREEN, whose FATAL would call a leftover hook.
 */
#include "windows/program_start.h"

#include "windows/screen.h"
#include "windows/window_table.h"
#include "windows/window_text.h"

void start_program(bool sets_text_mode) {
  reset_windows();
  mark_state = 0;
  if (sets_text_mode) {
    SET_VIDEO_MODE(3);
  }
  START_SCREEN();
}
