/*
 * Drops the program's name and exits with the status that the run returns.
 */
#include "desktop/program.h"

int main(int argc, char** argv) { return scarecrow::runProgram({argv + 1, argv + argc}); }
