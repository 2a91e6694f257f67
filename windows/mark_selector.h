// The mark selector behind every choice made with a mark: an "X" moved
// along a row of positions by Space and the arrow keys of the table, a
// letter taking its position at once and Enter the marked one. Each screen
// passes its positions and keys as data.
#pragma once

#include <functional>
#include <vector>

// What an extended key does while the mark waits.
struct SelectorKey {
  int scan;                      // scan code
  std::function<void()> action;  // run first (help, passage...), or empty
  int move = 0;                  // then the mark moves by so many positions
  int result = kKeepSelecting;   // or the selector returns this at once
  static constexpr int kKeepSelecting = 1 << 20;
};

struct MarkSelector {
  int window = 0;
  std::vector<int> rows;     // window row of each position, or one for all
  std::vector<int> cols;     // window column of each position
  const char* letters = "";  // lower case: the k-th returns position k
  bool esc_quits = true;     // Esc returns kStepQuit; otherwise ignored
  std::vector<SelectorKey> keys;
  int kept = -1;  // a position whose cell the mark never writes
  // Called before each key; false returns kStepQuit without reading one.
  std::function<bool()> wait_for_key;
};

// The position chosen (0 to cols.size() - 1), a key's result or kStepQuit.
// The mark starts at `start`, wraps at both ends, and is taken off before
// the selector returns.
int SELECT_MARK(const MarkSelector& selector, int start);
