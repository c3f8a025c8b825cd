#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in the Spanish of Argentina.
WordList esAR_cat1();
WordList esAR_cat2();
WordList esAR_cat3();
WordList esAR_cat4();
WordList esAR_cat5();
WordList esAR_cat6();
WordList esAR_cat7();
WordList esAR_cat8();
WordList esAR_cat9();
WordList esAR_cat10();
WordList esAR_cat11();
WordList esAR_cat12();
WordList esAR_cat13();
WordList esAR_cat14();

}  // namespace scarecrow
