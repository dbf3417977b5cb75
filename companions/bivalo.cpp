// Bivalo: solves a system of two linear equations in two unknowns, step by step.
#include "companion_window/run_companion.h"

int main(int argc, char* argv[]) {
    return companion_window::runCompanion(argc, argv, 2);
}
