#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "checking/answer_conversion.h"
#include "checking/problem_set.h"

namespace checking {
namespace {

// A double holds every answer exactly: a 32-bit integer, and a six-byte real with its 40
// significant bits and its exponent well within a double's range.
using Answers = std::vector<double>;

double exactly(const WorkingValue& held) {
    const double magnitude = std::ldexp(static_cast<double>(held.significand), held.exponent);
    return held.negative ? -magnitude : magnitude;
}

// Decimal answers are compared as the six-byte format holds them, so the value is rounded to it.
// The reader's partial value of a text that did not read whole is no answer: "3,5" would be 3.
double readAnswer(AnswerRule rule, const std::string& text) {
    if (rule == AnswerRule::DecimalTriple) {
        const DecimalReading reading = ReadDecimalAnswer(text);
        if (reading.position != 0) {
            throw EConvertError(text, EConvertError::Expected::Decimal);
        }
        return exactly(FromSixByteReal(ToSixByteReal(reading.value)));
    }
    return ReadIntegerAnswer(text);
}

// All fields are read before any comparison, so the first failing field ends the check; its
// error says which field it was.
Answers readAnswers(const Problem& problem, const std::vector<std::string>& texts) {
    Answers answers;
    answers.reserve(texts.size());
    for (std::size_t field = 0; field < texts.size(); ++field) {
        try {
            answers.push_back(readAnswer(problem.rule, texts[field]));
        } catch (AnswerError& error) {
            error.setSource({problem.number, field});
            throw;
        }
    }
    return answers;
}

bool matchesInOrder(const Problem& problem, const Answers& answers) {
    return std::equal(
        answers.begin(), answers.end(), problem.slots.begin(),
        [](double answer, const AnswerSlot& slot) { return answer == slot.expected; });
}

bool matchesEitherOrder(const Problem& problem, const Answers& answers) {
    return matchesInOrder(problem, answers) ||
           (answers[0] == problem.slots[1].expected && answers[1] == problem.slots[0].expected);
}

CheckOutcome verdict(const Problem& problem, bool right) {
    return {std::string(right ? SuccessMessage : problem.failureMessage)};
}

CheckOutcome judgePerField(const Problem& problem, const Answers& answers) {
    CheckOutcome outcome;
    if (matchesInOrder(problem, answers)) {
        outcome.emplace_back(SuccessMessage);
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] != problem.slots[i].expected) {
            outcome.emplace_back(problem.slots[i].wrongMessage);
        }
    }
    return outcome;
}

const Problem& findProblem(int number) {
    const auto found =
        std::find_if(ProblemSet.begin(), ProblemSet.end(),
                     [number](const Problem& problem) { return problem.number == number; });
    if (found == ProblemSet.end()) {
        throw std::out_of_range("no problem number " + std::to_string(number));
    }
    return *found;
}

}  // namespace

CheckOutcome CheckProblem(int problem, const std::vector<std::string>& texts) {
    const Problem& checked = findProblem(problem);
    if (texts.size() != checked.slots.size()) {
        throw std::invalid_argument("problem " + std::to_string(problem) + " has " +
                                    std::to_string(checked.slots.size()) + " answer fields, not " +
                                    std::to_string(texts.size()));
    }
    const Answers answers = readAnswers(checked, texts);
    if (checked.rule == AnswerRule::PerFieldPair) {
        return judgePerField(checked, answers);
    }
    const bool right = checked.rule == AnswerRule::UnorderedPair
                           ? matchesEitherOrder(checked, answers)
                           : matchesInOrder(checked, answers);
    return verdict(checked, right);
}

}  // namespace checking
