/*
 * Declares the European Portuguese builders; the number in each name is the category id that
 * getWords_ptPT gives its list.
 */
#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in European Portuguese.
WordList ptPT_cat1();
WordList ptPT_cat2();
WordList ptPT_cat3();
WordList ptPT_cat4();
WordList ptPT_cat5();
WordList ptPT_cat6();
WordList ptPT_cat7();
WordList ptPT_cat8();
WordList ptPT_cat9();
WordList ptPT_cat10();
WordList ptPT_cat11();
WordList ptPT_cat12();
WordList ptPT_cat13();
WordList ptPT_cat14();

}  // namespace scarecrow
