#pragma once

#include "wordlists/word_list.h"

namespace scarecrow {

// The words of each locale, in categories 1 to 14. Every call builds a new table.
// Saved progress names words by position, so a list may be corrected but never reordered.
WordTable getWords_enUS();
WordTable getWords_enGB();
WordTable getWords_ptBR();
WordTable getWords_ptPT();
WordTable getWords_esES();
WordTable getWords_esAR();
WordTable getWords_esMX();
WordTable getWords_itIT();
WordTable getWords_frFR();
WordTable getWords_frCA();

}  // namespace scarecrow
