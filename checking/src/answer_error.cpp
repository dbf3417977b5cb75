/*
 * Wraps an answer text between fixed pieces to form its error message, and recovers it by cutting
 * the same pieces off, so EConvertError needs no field for it.
 */
#include <utility>

#include "checking/answer_conversion.h"

namespace checking {
namespace {

constexpr std::string_view Quote = "'";
constexpr std::string_view NotAnInteger = "' is not a valid integer value";
constexpr std::string_view NotADecimal = "' is not a valid decimal value";

// Built by appending: GCC 12 reports a false -Wrestrict on "'" + std::string(text).
std::string notAValueMessage(std::string_view text, EConvertError::Expected expected) {
    const std::string_view ending =
        expected == EConvertError::Expected::Decimal ? NotADecimal : NotAnInteger;
    std::string message;
    message.reserve(Quote.size() + text.size() + ending.size());
    message.append(Quote).append(text).append(ending);
    return message;
}

}  // namespace

// The base copies the string before m_message takes it over, because bases are initialised first.
AnswerError::AnswerError(std::string message)
    : std::runtime_error(message),
      m_message(std::make_shared<const std::string>(std::move(message))) {}

EConvertError::EConvertError(std::string_view text, Expected expected)
    : AnswerError(notAValueMessage(text, expected)), m_expected(expected) {}

std::string_view EConvertError::text() const noexcept {
    // The view points into the shared message, so it lasts only while some copy of the error does.
    const std::string_view whole = message();
    // Must pick the ending the constructor appended: for "3,5" read as a decimal, 34 - 1 - 30
    // leaves 3 characters.
    const std::size_t ending =
        (m_expected == Expected::Decimal ? NotADecimal : NotAnInteger).size();
    return whole.substr(Quote.size(), whole.size() - Quote.size() - ending);
}

EOverflow::EOverflow() : AnswerError("Floating point overflow") {}

}  // namespace checking
