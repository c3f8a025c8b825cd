#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in the Spanish of Spain.
WordList esES_cat1();
WordList esES_cat2();
WordList esES_cat3();
WordList esES_cat4();
WordList esES_cat5();
WordList esES_cat6();
WordList esES_cat7();
WordList esES_cat8();
WordList esES_cat9();
WordList esES_cat10();
WordList esES_cat11();
WordList esES_cat12();
WordList esES_cat13();
WordList esES_cat14();

}  // namespace scarecrow
