/*
 * Writes row operations as formulas from left to right, starting from a row label and appending an
 * arrow and what follows it. Combining and scaling share multipleOf for the multiples and
 * assignedRow for the arrow.
 */
#include "row_operations.h"

#include <string>

#include "wording/worded_steps.h"

namespace wording {
namespace {

// A whole multiple of a row: "2E₁", "E₁" for 1.
Formula multipleOf(RowName name, const mpz_class& times, std::size_t row) {
    // Only 1 itself is left out: 0 and −1 still go through number().
    Formula formula = times == 1 ? Formula{} : number(mpq_class(times));
    append(formula, rowLabel(name, row));
    return formula;
}

}  // namespace

Formula rowLabel(RowName name, std::size_t row) {
    std::string label = equationLabel(row);
    if (name == RowName::Line) label.front() = 'L';  // the same subscript after another letter
    return symbol(label);
}

Formula assignedRow(RowName name, std::size_t row, const Formula& value) {
    Formula formula = rowLabel(name, row);
    append(formula, symbol(" ← "));
    append(formula, value);
    return formula;
}

Formula combinedRow(RowName name, const solver::RowCombination& combination, std::size_t pivot) {
    Formula value = multipleOf(name, combination.own, combination.target);
    // The sign of `other` goes into the operator and its absolute value into the multiple: own 3
    // and other −2 give "3E₃ − 2E₁", not "+ −2E₁".
    append(value, symbol(combination.other < 0 ? " \u2212 " : " + "));
    append(value, multipleOf(name, abs(combination.other), pivot));
    return assignedRow(name, combination.target, value);
}

Formula scaledRow(RowName name, std::size_t row, const mpz_class& factor) {
    return assignedRow(name, row, multipleOf(name, factor, row));
}

Formula swappedRows(RowName name, std::size_t row, std::size_t with) {
    Formula formula = rowLabel(name, row);
    append(formula, symbol(" ↔ "));
    append(formula, rowLabel(name, with));
    return formula;
}

}  // namespace wording
