#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in the French of France.
WordList frFR_cat1();
WordList frFR_cat2();
WordList frFR_cat3();
WordList frFR_cat4();
WordList frFR_cat5();
WordList frFR_cat6();
WordList frFR_cat7();
WordList frFR_cat8();
WordList frFR_cat9();
WordList frFR_cat10();
WordList frFR_cat11();
WordList frFR_cat12();
WordList frFR_cat13();
WordList frFR_cat14();

}  // namespace scarecrow
