#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in the French of Canada.
WordList frCA_cat1();
WordList frCA_cat2();
WordList frCA_cat3();
WordList frCA_cat4();
WordList frCA_cat5();
WordList frCA_cat6();
WordList frCA_cat7();
WordList frCA_cat8();
WordList frCA_cat9();
WordList frCA_cat10();
WordList frCA_cat11();
WordList frCA_cat12();
WordList frCA_cat13();
WordList frCA_cat14();

}  // namespace scarecrow
