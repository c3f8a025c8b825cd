#pragma once

#include "wordlists/wordlists.h"

namespace scarecrow {

// A small table of known shape, for trying out the board. No locale selects it.
WordTable getWords_test();

WordList test_cat1();
WordList test_cat2();
WordList test_cat3();

}  // namespace scarecrow
