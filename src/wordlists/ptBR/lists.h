/*
 * Declares the fourteen Brazilian list builders one by one, so that another locale can hand on a
 * single list as its own.
 */
#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The categories in Brazilian Portuguese.
WordList ptBR_cat1();
WordList ptBR_cat2();
WordList ptBR_cat3();
WordList ptBR_cat4();
WordList ptBR_cat5();
WordList ptBR_cat6();
WordList ptBR_cat7();
WordList ptBR_cat8();
WordList ptBR_cat9();
WordList ptBR_cat10();
WordList ptBR_cat11();
WordList ptBR_cat12();
WordList ptBR_cat13();
WordList ptBR_cat14();

}  // namespace scarecrow
