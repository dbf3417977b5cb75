// CheckProblem with any problem number and any texts ends in one of four ways only: the
// problem's own verdict messages, in one of the orders its rule allows; the AnswerError of the
// first field that cannot be read (EConvertError quoting a text that is no integer for the integer
// rules, or that did not read whole as a decimal for the decimal one; EOverflow for a decimal that
// read whole but is too large to hold); std::out_of_range for a number outside 1 to 8;
// std::invalid_argument for a count of texts other than the problem's fields. Any other exception
// escapes and aborts, which libFuzzer reports as a crash.
//
// Input: the problem number in decimal on the first line, then one answer text per line.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "checking/answer_conversion.h"
#include "checking/problem_set.h"
#include "fuzz_check.h"

namespace {

using checking::AnswerRule;
using checking::CheckOutcome;
using checking::Problem;

constexpr int FirstProblem = 1;
constexpr int LastProblem = static_cast<int>(checking::ProblemCount);

struct Check {
    int problem = 0;
    std::vector<std::string> texts;
};

std::optional<Check> decode(std::string_view input) {
    const std::size_t firstBreak = std::min(input.find('\n'), input.size());
    const std::string_view number = input.substr(0, firstBreak);
    Check check;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), check.problem);
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    for (std::size_t start = firstBreak + 1; start <= input.size();) {
        const std::size_t lineEnd = std::min(input.find('\n', start), input.size());
        check.texts.emplace_back(input.substr(start, lineEnd - start));
        start = lineEnd + 1;
    }
    return check;
}

std::vector<CheckOutcome> allowedOutcomes(const Problem& problem) {
    const std::string success(checking::SuccessMessage);
    if (problem.rule == AnswerRule::PerFieldPair) {
        const std::string first(problem.slots[0].wrongMessage);
        const std::string second(problem.slots[1].wrongMessage);
        return {{success}, {first}, {second}, {first, second}};
    }
    return {{success}, {std::string(problem.failureMessage)}};
}

std::string notAValue(const std::string& text, std::string_view kind) {
    return "'" + text + "' is not a valid " + std::string(kind) + " value";
}

// The message of the error that reading one field raises, if it raises one.
std::optional<std::string> fieldError(AnswerRule rule, const std::string& text) {
    try {
        if (rule != AnswerRule::DecimalTriple) {
            checking::ReadIntegerAnswer(text);
            return std::nullopt;
        }
        const checking::DecimalReading reading = checking::ReadDecimalAnswer(text);
        if (reading.position != 0) {
            return notAValue(text, "decimal");
        }
        checking::ToSixByteReal(reading.value);
        return std::nullopt;
    } catch (const checking::EConvertError&) {
        return notAValue(text, "integer");
    } catch (const checking::EOverflow&) {
        return std::string("Floating point overflow");
    }
}

// The message of the first field that cannot be read, if one cannot.
std::optional<std::string> firstUnreadable(const Problem& problem,
                                           const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (std::optional<std::string> error = fieldError(problem.rule, text)) {
            return error;
        }
    }
    return std::nullopt;
}

void checkKnownProblem(const Problem& problem, const std::vector<std::string>& texts,
                       std::string_view input) {
    if (texts.size() != problem.slots.size()) {
        try {
            checking::CheckProblem(problem.number, texts);
            require(false, "a wrong count of texts throws std::invalid_argument", input);
        } catch (const std::invalid_argument&) {
        }
        return;
    }
    const std::optional<std::string> expectedError = firstUnreadable(problem, texts);
    try {
        const CheckOutcome outcome = checking::CheckProblem(problem.number, texts);
        require(!expectedError, "an unreadable field throws", input);
        const std::vector<CheckOutcome> allowed = allowedOutcomes(problem);
        require(std::find(allowed.begin(), allowed.end(), outcome) != allowed.end(),
                "the verdict is one the problem's rule allows, from its own messages", input);
    } catch (const checking::EConvertError& error) {
        require(expectedError == error.message(), "EConvertError quotes the first unreadable field",
                input);
    } catch (const checking::EOverflow& error) {
        require(problem.rule == AnswerRule::DecimalTriple, "the integer rules throw no EOverflow",
                input);
        require(expectedError == error.message(), "EOverflow comes only from an unreadable field",
                input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<Check> check = decode(input);
    if (!check) {
        return -1;  // not a check; kept out of the corpus
    }
    if (check->problem < FirstProblem || check->problem > LastProblem) {
        try {
            checking::CheckProblem(check->problem, check->texts);
            require(false, "a problem number outside 1 to 8 throws std::out_of_range", input);
        } catch (const std::out_of_range&) {
        }
        return 0;
    }
    const auto index = static_cast<std::size_t>(check->problem - FirstProblem);
    checkKnownProblem(checking::ProblemSet[index], check->texts, input);
    return 0;
}
