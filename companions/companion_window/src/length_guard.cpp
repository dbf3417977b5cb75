/*
 * Parses each candidate text and turns only the parser's TooLong error into a refusal, reported
 * through the callback.
 */
#include "length_guard.h"

#include <utility>
#include <variant>

#include "reader/coefficient_parser.h"

namespace companion_window {

LengthGuard::LengthGuard(Refused refused, QObject* parent)
    : QValidator(parent), m_refused(std::move(refused)) {}

QValidator::State LengthGuard::validate(QString& input, int&) const {
    const reader::CoefficientReading reading = reader::parseCoefficient(input.toStdString());
    const auto* error = std::get_if<reader::CoefficientError>(&reading);
    // Other parse errors pass, so a half-typed number can stay in the field.
    if (!error || error->kind != reader::ParseError::TooLong) return Acceptable;
    // Calling an empty std::function throws, so a callback must be given.
    m_refused(QString::fromStdString(error->reason));
    return Invalid;
}

}  // namespace companion_window
