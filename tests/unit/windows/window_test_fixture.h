// The window library's tests run on a fresh memory screen.
#pragma once

#include "tests/support/memory_screen_test.h"

using WindowTest = testing_support::MemoryScreenTest;
