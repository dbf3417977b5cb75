/*
 * Builds the message texts of the checking errors; each derived error passes its finished text to
 * AnswerError, which stores it.
 */
#include <utility>

#include "checking/answer_conversion.h"

namespace checking {
namespace {

constexpr std::string_view Quote = "'";
constexpr std::string_view NotAnInteger = "' is not a valid integer value";

// Built by appending: GCC 12 reports a false -Wrestrict on "'" + std::string(text).
std::string notAnIntegerMessage(std::string_view text) {
    std::string message;
    message.reserve(Quote.size() + text.size() + NotAnInteger.size());
    message.append(Quote).append(text).append(NotAnInteger);
    return message;
}

}  // namespace

// The runtime_error base is initialized first and copies the text, so only the later m_message may
// move from it.
AnswerError::AnswerError(std::string message)
    : std::runtime_error(message),
      m_message(std::make_shared<const std::string>(std::move(message))) {}

EConvertError::EConvertError(std::string_view text) : AnswerError(notAnIntegerMessage(text)) {}

EOverflow::EOverflow() : AnswerError("Floating point overflow") {}

}  // namespace checking
