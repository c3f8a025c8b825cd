/*
 * Declares one function per Italian category; each takes no arguments and returns its WordList by
 * value, so callers need no shared object.
 */
#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in Italian.
WordList itIT_cat1();
WordList itIT_cat2();
WordList itIT_cat3();
WordList itIT_cat4();
WordList itIT_cat5();
WordList itIT_cat6();
WordList itIT_cat7();
WordList itIT_cat8();
WordList itIT_cat9();
WordList itIT_cat10();
WordList itIT_cat11();
WordList itIT_cat12();
WordList itIT_cat13();
WordList itIT_cat14();

}  // namespace scarecrow
