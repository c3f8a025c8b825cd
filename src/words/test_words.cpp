/*
 * Builds three lists of five words whose last part grows by one letter each time, the second and
 * third with a space inside.
 */
#include "words/test_words.h"

namespace scarecrow {

WordTable getWords_test() { return makeWordTable({test_cat1, test_cat2, test_cat3}); }

WordList test_cat1() { return makeWordList({U"a", U"bb", U"ccc", U"dddd", U"eeeee"}); }

WordList test_cat2() { return makeWordList({U"a a", U"a bb", U"a ccc", U"a dddd", U"a eeeee"}); }

WordList test_cat3() { return makeWordList({U"aa a", U"aa bb", U"aa ccc", U"aa dddd", U"aa eeeee"}); }

}  // namespace scarecrow
