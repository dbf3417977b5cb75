// Trivalo: solves a system of three linear equations in three unknowns, step by step.
#include "companion_window/run_companion.h"

int main(int argc, char* argv[]) {
    return companion_window::runCompanion(argc, argv, 3);
}
