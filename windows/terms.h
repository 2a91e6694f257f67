// Terms the programs share: text attributes, the step codes between a
// question screen and its driver, and the numbers of the shared windows.
#pragma once

// PC text attributes: low four bits foreground, high four bits background.
namespace attr {
constexpr int kCyan = 3;
constexpr int kRed = 4;
constexpr int kNormal = 7;
constexpr int kLightGreen = 10;
constexpr int kLightRed = 12;
constexpr int kLightMagenta = 13;
constexpr int kYellow = 14;
constexpr int kReverse = 112;

// The same attributes by their role on the screens.
constexpr int kLabel = kNormal;      // labels, key lines, fixed texts
constexpr int kValue = kCyan;        // what a file or the student gave
constexpr int kRight = kLightGreen;  // the best answer, a right result
constexpr int kWrong = kLightRed;    // an incorrect choice
constexpr int kNotice = kLightRed;   // work under way, a state reached
}  // namespace attr

// Step codes a screen returns to its driver.
constexpr int kStepQuit = -99;      // Esc: leave
constexpr int kStepPrevious = -97;  // back one question

// Windows whose numbers the shared screens and viewers rely on.
namespace win {
constexpr int kFrame = 0;        // the whole screen: labels, bars, key lines
constexpr int kQuestion = 1;     // question text
constexpr int kExplanation = 2;  // a choice's explanation
constexpr int kHint = 3;         // a question's hint
constexpr int kHelp = 4;         // help pages and the full passage view
constexpr int kStatus = 6;       // status and results boxes
constexpr int kStrip = 7;        // the six-line passage strip
constexpr int kPrinter = 9;      // printer messages
}  // namespace win
