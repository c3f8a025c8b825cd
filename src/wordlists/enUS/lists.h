/*
 * Declares the fourteen US English category functions, some of which the British and Spanish
 * sources call to reuse a whole list.
 */
#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in US English.
WordList enUS_cat1();
WordList enUS_cat2();
WordList enUS_cat3();
WordList enUS_cat4();
WordList enUS_cat5();
WordList enUS_cat6();
WordList enUS_cat7();
WordList enUS_cat8();
WordList enUS_cat9();
WordList enUS_cat10();
WordList enUS_cat11();
WordList enUS_cat12();
WordList enUS_cat13();
WordList enUS_cat14();

}  // namespace scarecrow
