// The analysis of every question across a class: how many answered it, the
// share right (facility), the share of each choice and of no choice, and
// the discrimination index between the best and the weakest 27% by total.
#pragma once

#include <vector>

#include "tools/report/class_reader.h"

namespace report {

struct ItemFigures {
  int question = 0;   // 1 to 40
  int key = 0;        // the key's answer code
  int answered = 0;   // attempts with a choice (codes 1 to 4)
  int right = 0;      // attempts whose code equals the key's
  int chose[4] = {};  // attempts per choice 1 to 4
  int top_right = 0;  // right answers in the top group
  int bottom_right = 0;
};

struct ItemAnalysis {
  int test = 1;        // the test whose attempts are analysed
  int attempts = 0;    // attempts analysed: those with any answer
  int group_size = 0;  // attempts in each of the top and bottom groups
  std::vector<ItemFigures> items;  // questions 1 to 40
};

// The share of the top and bottom groups in the attempts analysed.
constexpr int kGroupPercent = 27;

// Analyses the attempts that hold any answer. The groups hold 27% of them,
// rounded, at least one; attempts ranked by total correct, ties in the order
// read.
ItemAnalysis analyse_items(const std::vector<Attempt>& attempts,
                           const ClassKey& key);

// part / whole, 0 when whole is 0.
double share(int part, int whole);

// Share right in the top group minus share right in the bottom group.
double discrimination(const ItemFigures& item, int group_size);

// The letter of a choice: A B C D on odd questions, F G H J on even ones;
// "?" for a code outside 1 to 4.
const char* choice_letter(int question, int code);

}  // namespace report
