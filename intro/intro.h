// The Introduction: a few pages about the package and the reading test,
// turned with Space or PgDn and PgUp, left with Esc.
#pragma once

#include "content/help_file.h"

namespace intro {

constexpr const char* kIntroFile = "intro.hlp";

// Pages in the file's page table: those up to the first without a first line.
int page_count(const HelpBuffer& pages);

// Shows the pages from page 0 and returns when the student presses Esc.
void show_pages(const HelpBuffer& pages);

// The whole program; it ends with EXIT_NORMAL, or through FATAL.
[[noreturn]] void run();

}  // namespace intro
