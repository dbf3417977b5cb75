// The eight word problems of the quiz, with their solutions, the rule each is judged by and the
// messages the student gets, and CheckProblem, which judges one problem's answer texts.
//
// CheckProblem(problem, texts) takes a problem number 1 to 8 and the texts of its answer fields in
// reading order. It reads every field first (integers for problems 1 to 7, decimals held in the
// six-byte format for problem 8) and only then compares, so a conversion error from the first
// failing field propagates (EConvertError or EOverflow, see answer_conversion.h), its source set
// to that field, and no message is produced. A decimal text that does not read whole ("3,5", "12x",
// the empty text) is an EConvertError, "'<text>' is not a valid decimal value"; one that does is
// held as a six-byte real, which may throw EOverflow. Otherwise it returns the one or two verdict
// messages in display order. A number outside 1 to 8 throws std::out_of_range; a count of texts
// other than the problem's number of fields throws std::invalid_argument.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace checking {

enum class AnswerRule {
    UnorderedPair,  // two integers, the solution in either order
    SingleValue,    // one integer
    PerFieldPair,   // two integers, each judged on its own with its own message
    DecimalTriple,  // three decimals, each read whole, compared as six-byte reals hold them
};

// A label of the main window: its component name and its caption.
struct LabelText {
    std::string_view label;
    std::string_view caption;
};

struct AnswerSlot {
    std::string_view field;  // the answer field's component name
    LabelText caption;       // the label right of the field; both empty when there is none
    double expected;
    std::string_view wrongMessage;  // PerFieldPair only: shown when this field is wrong
};

struct Problem {
    int number;
    std::span<const LabelText> textLines;  // top to bottom
    LabelText answerCaption;               // left of the first answer field
    std::span<const AnswerSlot> slots;     // reading order
    std::string_view button;
    AnswerRule rule;
    std::string_view failureMessage;  // empty for PerFieldPair
};

inline constexpr std::string_view SuccessMessage = "Parabéns";

// The caption of every problem's check button.
inline constexpr std::string_view ButtonCaption = "Verifica";

// The heading above all problems; part of no problem.
inline constexpr LabelText Heading{"Label23", "Responda às questões abaixo"};

// The quiz has eight problems, one check button each; ProblemSet's table must hold them all.
inline constexpr std::size_t ProblemCount = 8;

// In the order of the problem numbers: ProblemSet[n - 1] is problem n.
extern const std::array<Problem, ProblemCount> ProblemSet;

using CheckOutcome = std::vector<std::string>;

CheckOutcome CheckProblem(int problem, const std::vector<std::string>& texts);

}  // namespace checking
