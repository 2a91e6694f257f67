// The window library: screen, windows, text, keys and fatal errors.
#pragma once

#include "windows/fatal.h"
#include "windows/keys.h"
#include "windows/mark_selector.h"
#include "windows/program_launch.h"
#include "windows/program_start.h"
#include "windows/screen.h"
#include "windows/terms.h"
#include "windows/window_keys.h"
#include "windows/window_table.h"
#include "windows/window_text.h"
