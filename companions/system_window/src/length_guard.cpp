/*
 * Runs the coefficient parser on each candidate text and turns only its TooLong error into a
 * refusal. Any other outcome, other errors included, is Acceptable, so a half-typed number can
 * stay in the field.
 */
#include "length_guard.h"

#include <utility>
#include <variant>

#include "reader/coefficient_parser.h"

namespace companions {

LengthGuard::LengthGuard(Refused refused, QObject* parent)
    : QValidator(parent), m_refused(std::move(refused)) {}

QValidator::State LengthGuard::validate(QString& input, int&) const {
    const linear::CoefficientReading reading = linear::parseCoefficient(input.toStdString());
    const auto* error = std::get_if<linear::CoefficientError>(&reading);
    if (!error || error->kind != linear::ParseError::TooLong) return Acceptable;
    m_refused(QString::fromStdString(error->reason));
    return Invalid;
}

}  // namespace companions
