// Trivalo: solves a system of three linear equations in three unknowns, step by step.
#include "system_window/run_companion.h"

int main(int argc, char* argv[]) {
    return companions::runCompanion(argc, argv, 3);
}
