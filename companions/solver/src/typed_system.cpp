/*
 * Tells whether a typed system was left blank, and derives a notation for values that come without
 * one.
 */
#include "solver/typed_system.h"

#include <algorithm>

namespace solver {

// A system without rows or entries counts as blank too.
bool isBlank(const TypedSystem& typed) {
    return std::all_of(typed.notation.begin(), typed.notation.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(),
                           [](Notation notation) { return notation == Notation::Blank; });
    });
}

NotationMatrix notationOfValues(const Matrix& values) {
    NotationMatrix notation;
    for (const Row& row : values) {
        std::vector<Notation>& written = notation.emplace_back();
        // Relies on reduced fractions: 6/3 left unreduced would be marked a fraction.
        for (const mpq_class& entry : row)
            written.push_back(entry.get_den() == 1 ? Notation::Integer : Notation::Fraction);
    }
    return notation;
}

}  // namespace solver
