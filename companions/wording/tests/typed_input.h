// Systems for the tables as a student types them, read by the companions' reader, so that each
// entry keeps how it was written ("2,5", "1/2", "").
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "reader/coefficient_parser.h"
#include "solver/solve.h"

inline solver::TypedSystem typed(const std::vector<std::vector<std::string>>& rows) {
    solver::TypedSystem system;
    for (const auto& row : rows) {
        system.values.emplace_back();
        system.notation.emplace_back();
        for (const std::string& text : row) {
            const reader::CoefficientReading reading = reader::parseCoefficient(text);
            const auto& [value, notation] = std::get<reader::Coefficient>(reading);
            system.values.back().push_back(value);
            system.notation.back().push_back(notation);
        }
    }
    return system;
}

inline solver::Solution solveTyped(const std::vector<std::vector<std::string>>& rows) {
    return solver::solveSystem(typed(rows));
}
