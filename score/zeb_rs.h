// The Score & Analysis program: the student's score, the totals and the table
// by topic on the screen, and the same report on the printer.
#pragma once

namespace score {

// Reads keys on window 0 until the Space bar; PRINTER_READY calls it after
// telling why the printer cannot print.
void PRINTER_WAIT();

// The whole program; it ends through EXIT_PROGRAM (Esc) or FATAL.
[[noreturn]] void run();

}  // namespace score
