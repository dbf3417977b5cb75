// A system as the student typed it: each coefficient's value, and how it was written, which the
// steps keep ("2,5x", not "(5/2)x") and which decides how an equation is cleared of what is not
// whole: a power of ten for decimals, the denominators for fractions.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

enum class Notation {
    Blank,     // nothing typed: reads 0
    Integer,   // "12", "−3"
    Decimal,   // "2,5", "0.5", ",5"
    Fraction,  // "3/4", "1,5/2"
};

// One notation per entry of an augmented matrix.
using NotationMatrix = std::vector<std::vector<Notation>>;

struct TypedSystem {
    Matrix values;
    NotationMatrix notation;  // the same shape as `values`
};

// Every field left empty: there is no system to solve yet.
bool isBlank(const TypedSystem& typed);

// The notation a value has when nothing else is known of it: an integer or a fraction.
NotationMatrix notationOfValues(const Matrix& values);

}  // namespace solver
