// Bivalo: solves a system of two linear equations in two unknowns, step by step.
#include "system_window/run_companion.h"

int main(int argc, char* argv[]) {
    return companions::runCompanion(argc, argv, 2);
}
