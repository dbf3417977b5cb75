// Builds rationals and augmented matrices from literals such as "-7/2", for readable tables.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "solver/solution.h"

inline mpq_class rational(const std::string& literal) {
    mpq_class value(literal, 10);
    value.canonicalize();
    return value;
}

inline solver::Matrix matrix(const std::vector<std::vector<std::string>>& rows) {
    solver::Matrix result;
    for (const auto& row : rows) {
        solver::Row entries;
        for (const std::string& literal : row) entries.push_back(rational(literal));
        result.push_back(entries);
    }
    return result;
}
