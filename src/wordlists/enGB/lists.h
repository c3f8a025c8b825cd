/*
 * Declares the fourteen British English category functions, each returning its list by value, so
 * other sources can call or tabulate them.
 */
#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in British English.
WordList enGB_cat1();
WordList enGB_cat2();
WordList enGB_cat3();
WordList enGB_cat4();
WordList enGB_cat5();
WordList enGB_cat6();
WordList enGB_cat7();
WordList enGB_cat8();
WordList enGB_cat9();
WordList enGB_cat10();
WordList enGB_cat11();
WordList enGB_cat12();
WordList enGB_cat13();
WordList enGB_cat14();

}  // namespace scarecrow
