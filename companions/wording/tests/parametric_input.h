// Systems with a parameter for the tables as a student types them ("2k − 1", "k/3"), read by
// the companions' reader and discussed.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "reader/parametric_coefficient.h"
#include "solver/discussion.h"

inline solver::Discussion discussTyped(const std::vector<std::vector<std::string>>& rows) {
    solver::ParametricSystem system;
    for (const auto& row : rows) {
        system.entries.emplace_back();
        system.notation.emplace_back();
        for (const std::string& text : row) {
            const reader::ParametricReading reading = reader::parseParametricCoefficient(text);
            const auto& read = std::get<reader::ParametricCoefficient>(reading);
            if (read.letter) system.letter = *read.letter;
            system.entries.back().push_back(solver::Polynomial::linear(read.constant, read.slope));
            system.notation.back().push_back(read.notation);
        }
    }
    return solver::discussSystem(system);
}
