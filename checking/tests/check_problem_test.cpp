/*
 * Drives CheckProblem through two tables, one of texts that yield messages and one of texts that
 * fail to convert, then calls it directly with bad problem numbers and text counts. Each table row
 * runs as a test of its own and states the whole expected result, so the message order and the
 * failing field are pinned as well. Rows hold raw texts rather than numbers, which tests
 * conversion and judgement together. The last test reads ProblemSet itself and checks the layout
 * that lookup by number depends on.
 */
#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "case_name.h"
#include "checking/answer_conversion.h"
#include "checking/problem_set.h"

namespace checking {
namespace {

using Texts = std::vector<std::string>;

// These strings must stay above the Verdicts table, whose rows use them: globals in one source
// file are initialized in the order of their definitions.
const std::string Right = "Parabéns";
// Only problem 1 expects this wording; problems 2, 3 and 8 expect Incorrect for a wrong answer, so
// the two are not interchangeable.
const std::string NotCorrect = "A resposta não está correta. Verifique o seu sistema";
const std::string Incorrect = "A resposta está incorreta. Verifique o seu sistema";
// The trailing space, here and in WrongMotorcycles, is part of the expected message.
const std::string WrongCars = "O número de automóveis está incorreto ";
const std::string WrongMotorcycles = "O número de motos está incorreto ";
const std::string WrongBook = "O valor do livro está incorreto";
const std::string WrongNotebook = "O valor do caderno está incorreto";
const std::string WrongTens = "A quantidade de notas de R$ 10,00 está incorreta";
const std::string WrongFifties = "A quantidade de notas de R$ 50,00 está incorreta";
const std::string WrongBeans = "A quantidade de sacas de feijão está incorreta";
const std::string WrongCorn = "A quantidade de sacas de milho está incorreta";

struct VerdictCase {
    // Becomes part of the googletest name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    std::string_view name;
    int problem;
    Texts texts;
    CheckOutcome outcome;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, GivesTheMessagesInOrder) {
    EXPECT_EQ(CheckProblem(GetParam().problem, GetParam().texts), GetParam().outcome);
}

// At 40 significant bits, values from 2 to 4 lie 2^-38 (about 3.6e-12) apart, so 3.5000000000001
// is held as 3.5, while 3.500000000002 is past the half step of 1.8e-12 and is held as the next
// value up. Near 12 the half step is 2^-37, about 7.3e-12, and the midpoint below 12 goes up to
// 12. Both midpoints around 18.5 go up too, so the lower lands on the solution and the upper
// leaves it. In the hexadecimal rows, $27 is 39, $D is 13 and $640 is 1600.
const VerdictCase Verdicts[] = {
    // UnorderedPair
    {"P1Right", 1, {"72", "39"}, {Right}},
    {"P1Swapped", 1, {"39", "72"}, {Right}},
    {"P1SameTwice", 1, {"72", "72"}, {NotCorrect}},
    {"P1SpacesAndHex", 1, {"  72", "$27"}, {Right}},
    {"P1Negated", 1, {"-72", "-39"}, {NotCorrect}},
    {"P2Right", 2, {"26", "14"}, {Right}},
    {"P2Swapped", 2, {"14", "26"}, {Right}},
    {"P2OtherProblemsSolution", 2, {"72", "39"}, {Incorrect}},
    // SingleValue
    {"P3Right", 3, {"13"}, {Right}},
    {"P3Hex", 3, {"$D"}, {Right}},
    {"P3Wrong", 3, {"19"}, {Incorrect}},
    {"P3Negated", 3, {"-13"}, {Incorrect}},
    // PerFieldPair: success alone, either message alone, or both in field order
    {"P4Right", 4, {"15", "12"}, {Right}},
    {"P4SecondWrong", 4, {"15", "11"}, {WrongMotorcycles}},
    {"P4FirstWrong", 4, {"14", "12"}, {WrongCars}},
    {"P4BothWrong", 4, {"14", "11"}, {WrongCars, WrongMotorcycles}},
    {"P4Swapped", 4, {"12", "15"}, {WrongCars, WrongMotorcycles}},
    {"P5Right", 5, {"65", "21"}, {Right}},
    {"P5Swapped", 5, {"21", "65"}, {WrongBook, WrongNotebook}},
    {"P6Right", 6, {"44", "116"}, {Right}},
    {"P6Swapped", 6, {"116", "44"}, {WrongTens, WrongFifties}},
    {"P7Right", 7, {"1600", "5000"}, {Right}},
    {"P7HexFirst", 7, {"$640", "5000"}, {Right}},
    {"P7SecondWrong", 7, {"1600", "6600"}, {WrongCorn}},
    {"P7Swapped", 7, {"5000", "1600"}, {WrongBeans, WrongCorn}},
    // DecimalTriple: texts that read whole, judged as the six-byte format holds them
    {"P8Right", 8, {"12", "3.5", "18.5"}, {Right}},
    {"P8OtherSpellings", 8, {"1.2e1", "35E-1", " +.185e2"}, {Right}},
    {"P8TrailingZeroAndExponent", 8, {"12", "3.50", "1.85e1"}, {Right}},
    {"P8HeldRoundsOntoSolution", 8, {"12", "3.5000000000001", "18.5"}, {Right}},
    {"P8NegativeThird", 8, {"12", "3.5", "-18.5"}, {Incorrect}},
    {"P8FieldOrderMatters", 8, {"18.5", "3.5", "12"}, {Incorrect}},
    {"P8NearMissBeyondHeldPrecision", 8, {"12", "3.500000000002", "18.5"}, {Incorrect}},
    // read exactly halfway between two six-byte values: the tie goes away from zero, onto the
    // solution or off it
    {"P8MidpointJustBelowTwelve", 8, {"11.999999999992724042", "3.5", "18.5"}, {Right}},
    {"P8MidpointJustBelowEighteenAndAHalf", 8, {"12", "3.5", "18.499999999985448084"}, {Right}},
    {"P8MidpointJustAboveEighteenAndAHalf", 8, {"12", "3.5", "18.500000000014551915"}, {Incorrect}},
};
INSTANTIATE_TEST_SUITE_P(Table, Verdict, testing::ValuesIn(Verdicts), caseName<VerdictCase>);

struct ErrorCase {
    std::string_view name;
    int problem;
    Texts texts;
    std::size_t field;  // the failing one
    // A reference is enough, since the object typeid yields lives until the program ends.
    const std::type_info& kind;
    std::string_view message;
};

class CheckError : public testing::TestWithParam<ErrorCase> {};

TEST_P(CheckError, PassesTheFirstConversionErrorThrough) {
    try {
        const CheckOutcome outcome = CheckProblem(GetParam().problem, GetParam().texts);
        // Reached only when nothing was thrown; without it, a row whose texts convert after all
        // would pass.
        ADD_FAILURE() << "gave " << outcome.size() << " messages";
    } catch (const AnswerError& error) {
        // Compares the thrown object's own type, so even a class derived from the expected one
        // fails.
        EXPECT_EQ(typeid(error), GetParam().kind);
        EXPECT_EQ(error.what(), GetParam().message);
        // Fields count from 0: "3x" as the second text of problem 1 gives {1, 1}. The outer
        // parentheses keep the macro from splitting its arguments at the comma inside the braces.
        EXPECT_EQ(error.source(), (AnswerSource{GetParam().problem, GetParam().field}));
        // The cast gives null for an error that is not an EConvertError, and no text is compared
        // then.
        if (const auto* convert = dynamic_cast<const EConvertError*>(&error)) {
            EXPECT_EQ(convert->text(), GetParam().texts[GetParam().field]);
        }
    }
}

constexpr std::string_view Overflow = "Floating point overflow";

// 2e38 is above 2^127, about 1.7e38, where the six-byte format ends, though a float would still
// hold it. The exponent 4294967296 is 2^32, which cut to 32 bits would become 0 and turn the text
// into the solution 18.5. Rows with two bad texts show that each field is read and held before the
// next: 1e39 ahead of abc gives the overflow, abc ahead of 1e39 the conversion error.
const ErrorCase Errors[] = {
    {"P1FirstEmpty", 1, {"", "39"}, 0, typeid(EConvertError), "'' is not a valid integer value"},
    {"P1FirstEmptySecondMalformed",
     1,
     {"", "3x"},
     0,
     typeid(EConvertError),
     "'' is not a valid integer value"},
    {"P1SecondMalformed",
     1,
     {"72", "3x"},
     1,
     typeid(EConvertError),
     "'3x' is not a valid integer value"},
    {"P3OutOfRange",
     3,
     {"2147483648"},
     0,
     typeid(EConvertError),
     "'2147483648' is not a valid integer value"},
    {"P4TrailingSpace",
     4,
     {"15 ", "12"},
     0,
     typeid(EConvertError),
     "'15 ' is not a valid integer value"},
    {"P7SignedHex",
     7,
     {"-$640", "5000"},
     0,
     typeid(EConvertError),
     "'-$640' is not a valid integer value"},
    // DecimalTriple: a text that did not read whole is no answer, whatever its digits
    {"P8Commas",
     8,
     {"12", "3,5", "18,5"},
     1,
     typeid(EConvertError),
     "'3,5' is not a valid decimal value"},
    {"P8TrailingLetters",
     8,
     {"12x", "3.5", "18.5"},
     0,
     typeid(EConvertError),
     "'12x' is not a valid decimal value"},
    {"P8TrailingSpace",
     8,
     {"12", "3.5 ", "18.5"},
     1,
     typeid(EConvertError),
     "'3.5 ' is not a valid decimal value"},
    {"P8AllEmpty", 8, {"", "", ""}, 0, typeid(EConvertError), "'' is not a valid decimal value"},
    {"P8MalformedHugeIsNotHeld",
     8,
     {"1e39x", "3.5", "18.5"},
     0,
     typeid(EConvertError),
     "'1e39x' is not a valid decimal value"},
    // DecimalTriple: the first failing field ends the check, whichever error it raises
    {"P8MalformedBeforeOverflow",
     8,
     {"abc", "3.5", "1e39"},
     0,
     typeid(EConvertError),
     "'abc' is not a valid decimal value"},
    {"P8OverflowBeforeMalformed", 8, {"12", "1e39", "abc"}, 1, typeid(EOverflow), Overflow},
    {"P8OverflowFirst", 8, {"1e39", "abc", "3.5"}, 0, typeid(EOverflow), Overflow},
    {"P8OverflowMiddle", 8, {"12", "2e38", "18.5"}, 1, typeid(EOverflow), Overflow},
    {"P8HugeExponent", 8, {"12", "3.5", "18.5e4294967296"}, 2, typeid(EOverflow), Overflow},
};
INSTANTIATE_TEST_SUITE_P(Table, CheckError, testing::ValuesIn(Errors), caseName<ErrorCase>);

TEST(CheckProblemCall, RejectsNumbersOutsideOneToEight) {
    // The two texts suit problem 1, so only the number can be at fault. INT_MIN is where
    // subtracting 1 to form an index would overflow.
    for (const int problem : {0, 9, -1, INT_MIN, INT_MAX}) {
        EXPECT_THROW(CheckProblem(problem, {"72", "39"}), std::out_of_range) << problem;
    }
}

// The count is checked before any text is read, so malformed texts do not mask it.
TEST(CheckProblemCall, RejectsAWrongNumberOfTexts) {
    const struct {
        int problem;
        Texts texts;
    } cases[] = {
        {1, {"72"}},
        {1, {"72", "39", "0"}},
        {3, {}},
        {3, {"13", "13"}},
        {8, {"12", "3.5"}},
        {4, {""}},
        {8, {"1e39", "1e39", "1e39", "1e39"}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(CheckProblem(c.problem, c.texts), std::invalid_argument)
            << c.problem << " with " << c.texts.size();
    }
}

// CheckProblem and the window both rely on these: the index, and a field count fit for the rule.
TEST(ProblemSetShape, EachProblemSitsAtItsNumberWithItsRulesFields) {
    // The loop below checks no field count for a rule without a row here, so a new AnswerRule
    // needs one.
    const struct {
        AnswerRule rule;
        std::size_t fields;
    } fieldsPerRule[] = {
        {AnswerRule::UnorderedPair, 2},
        {AnswerRule::SingleValue, 1},
        {AnswerRule::PerFieldPair, 2},
        {AnswerRule::DecimalTriple, 3},
    };
    for (std::size_t i = 0; i < ProblemSet.size(); ++i) {
        const Problem& problem = ProblemSet[i];
        // The cast keeps the comparison unsigned; a negative number wraps to a huge value and
        // still fails.
        EXPECT_EQ(static_cast<std::size_t>(problem.number), i + 1);
        for (const auto& entry : fieldsPerRule) {
            if (entry.rule == problem.rule) {
                EXPECT_EQ(problem.slots.size(), entry.fields) << "problem " << problem.number;
            }
        }
    }
}

}  // namespace
}  // namespace checking
