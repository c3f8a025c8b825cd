#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in the Spanish of Mexico.
WordList esMX_cat1();
WordList esMX_cat2();
WordList esMX_cat3();
WordList esMX_cat4();
WordList esMX_cat5();
WordList esMX_cat6();
WordList esMX_cat7();
WordList esMX_cat8();
WordList esMX_cat9();
WordList esMX_cat10();
WordList esMX_cat11();
WordList esMX_cat12();
WordList esMX_cat13();
WordList esMX_cat14();

}  // namespace scarecrow
