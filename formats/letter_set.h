// The answer letters of a question: letter set 0 is A B C D, set 1 is
// F G H J. The questions alternate, so that a student's marks on paper
// cannot slip from one question's line onto the next.
#pragma once

constexpr int kLetterSetCount = 2;
constexpr char kChoiceLetters[kLetterSetCount][4] = {{'A', 'B', 'C', 'D'},
                                                     {'F', 'G', 'H', 'J'}};

// The set a question file's record names: 1 is F G H J, any other value
// A B C D.
constexpr int letter_set_of_field(int field) {
  return field == 1 ? 1 : 0;
}

// The set of a question number: odd numbers A B C D, even numbers F G H J.
constexpr int letter_set_of_question(int number) {
  return number % 2 == 0 ? 1 : 0;
}
