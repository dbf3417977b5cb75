/*
 * Checks solver::solveSystem on small systems written by hand and grouped by outcome: one
 * solution, none, or infinitely many. Coefficients and answers are written as strings and compared
 * as exact rationals, so no tolerance appears anywhere. The elimination comes back as a list of
 * variant steps; trace_replay re-does it from the given system, and the matrix it returns is what
 * some tests inspect further. Each outcome is then recognised by its last steps as well as by its
 * kind. The closing tests cover how the notation typed for each entry steers the clearing of an
 * equation, when a form counts as blank, and which shapes are refused.
 */
#include "solver/solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/rational_literal.h"
#include "trace_replay.h"

namespace {

using solver::Matrix;
using solver::Row;
using solver::Solution;
using solver::SolutionKind;

// True when at least one step of the trace holds the alternative Kind of the Step variant. An
// empty trace gives false, as std::any_of does on an empty range.
template <typename Kind>
bool anyStepIs(const std::vector<solver::Step>& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const solver::Step& step) { return std::holds_alternative<Kind>(step); });
}

// One system with exactly one solution. Each inner list of the system is an equation with its
// constant last, so n unknowns take n + 1 strings.
struct UniqueCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    std::vector<std::string> values;
    bool needsSwap;
    // TwoSimple has 1: its second row ends as y = 39 and needs no step, while x + y = 111 still
    // has to be solved for x. TwoFractionalAnswer has 2, since neither of its rows ends in that
    // form.
    std::size_t backSubstitutions;  // the equations not left as "unknown = c"
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter.
// Without it the struct would be printed as raw bytes. The overload must stay in the namespace of
// the struct to be found.
void PrintTo(const UniqueCase& c, std::ostream* out) {
    *out << c.name;
}

class UniqueSolution : public testing::TestWithParam<UniqueCase> {};

// Checks the values first, then that both traces, elimination and Cramer's rule, lead to those
// same values.
TEST_P(UniqueSolution, FindsTheValuesByBothMethods) {
    const Matrix system = matrix(GetParam().system);
    const Solution solution = solver::solveSystem(system);
    ASSERT_EQ(solution.kind, SolutionKind::Unique);
    // Fatal on purpose: the loop below indexes the expected values by the size of the solver's own
    // list.
    ASSERT_EQ(solution.values.size(), GetParam().values.size());
    for (std::size_t j = 0; j < solution.values.size(); ++j)
        EXPECT_EQ(solution.values[j], rational(GetParam().values[j])) << "unknown " << j;
    EXPECT_NE(solution.determinant, 0);
    // Holds in both directions: a swap must appear where a pivot is zero and must not appear
    // elsewhere. In ThreeZeroMiddlePivot, subtracting equation 1 from equation 2 leaves 0 0 1 3,
    // so the second pivot is zero and equation 3 has to move up.
    EXPECT_EQ(anyStepIs<solver::SwapEquations>(solution.elimination), GetParam().needsSwap);
    // The matrix kept here must be the one elimination left before back substitution. If it
    // already had the values substituted, every row would read "unknown = c" and the list of
    // expected rows below would come out empty.
    const Matrix echelon = trace_replay::checkElimination(system, solution.elimination);
    trace_replay::checkDeterminants(solution.cramer);
    trace_replay::checkVerification(system, solution.verification);

    // Back substitution finds the unknowns from the last up, ending with the values; an equation
    // that already reads "unknown = c" is not written again.
    std::vector<std::size_t> rows;
    for (const solver::Step& step : solution.elimination) {
        // With a unique solution there are as many pivots as unknowns, so the pivot of row r is in
        // column r. That is why the row number of a step can also index the values.
        if (const auto* back = std::get_if<solver::BackSubstitution>(&step)) {
            rows.push_back(back->row);
            EXPECT_EQ(back->value, solution.values[back->row]);
        }
    }
    std::vector<std::size_t> expectedRows;
    // The test row-- > 0 compares before it decrements, so the body sees the last row down to 0
    // and the unsigned counter is never used after wrapping.
    for (std::size_t row = solution.values.size(); row-- > 0;) {
        // Builds the row that "unknown = c" would be: a 1 in its own column, zeros elsewhere and
        // the value last. For TwoSimple, row 1 gives 0 1 39, equal to the replayed row, so it is
        // left out; row 0 gives 1 0 72, which differs from 1 1 111 and is expected as a step.
        Row isolated(solution.values.size() + 1, 0);
        isolated[row] = 1;
        isolated.back() = solution.values[row];
        if (echelon[row] != isolated) expectedRows.push_back(row);
    }
    EXPECT_EQ(rows, expectedRows);
    // The comparison above only shows that the steps agree with the replayed matrix. The count
    // written in the case also pins how far elimination itself simplified the rows.
    EXPECT_EQ(rows.size(), GetParam().backSubstitutions);

    // Cramer's last step divides each determinant by D and ends with the same values.
    const auto* quotients = std::get_if<solver::CramerQuotients>(&solution.cramer.back());
    // Must be fatal, because get_if gives a null pointer when the last step is of another type and
    // the lines below dereference it.
    ASSERT_TRUE(quotients);
    EXPECT_EQ(quotients->determinant, solution.determinant);
    EXPECT_EQ(quotients->values, solution.values);
    // For TwoSimple, D is 1·(-1) - 1·1 = -2 and the numerators are -144 and -78, so the quotients
    // are 72 and 39.
    for (std::size_t j = 0; j < solution.values.size(); ++j)
        EXPECT_EQ(quotients->numerators[j] / quotients->determinant, solution.values[j]);
}

// Beside plain systems, the cases cover zero pivots in the first and middle columns, rows that are
// already diagonal, and coefficients at or past the 64-bit limits, where any step through a
// machine integer would give wrong values.
INSTANTIATE_TEST_SUITE_P(
    Systems, UniqueSolution,
    testing::Values(
        UniqueCase{"TwoSimple", {{"1", "1", "111"}, {"1", "-1", "33"}}, {"72", "39"}, false, 1},
        UniqueCase{"TwoFractionalAnswer",
                   {{"2", "3", "8"}, {"1", "-1/2", "3/2"}},
                   {"17/8", "5/4"},
                   false,
                   2},
        UniqueCase{"TwoZeroLeadingPivot", {{"0", "2", "4"}, {"3", "1", "5"}}, {"1", "2"}, true, 1},
        UniqueCase{
            "TwoZeroCoefficients", {{"5", "0", "-10"}, {"0", "-4", "2"}}, {"-2", "-1/2"}, false, 1},
        UniqueCase{"TwoDecimalsAndFractions",
                   {{"1/2", "5/2", "1"}, {"3", "-1", "2/3"}},
                   {"1/3", "1/3"},
                   false,
                   2},
        UniqueCase{"TwoBeyond64Bits",
                   {{"123456789012345678901", "-98765432109876543210", "567901231256790123123"},
                    {"55555555555555555555", "77777777777777777777", "11111111111111111111"}},
                   {"3", "-2"},
                   false,
                   1},
        UniqueCase{"ThreeSimple",
                   {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}},
                   {"12", "7/2", "37/2"},
                   false,
                   3},
        UniqueCase{"ThreeZeroLeadingPivot",
                   {{"0", "1", "1", "5"}, {"1", "0", "1", "4"}, {"1", "1", "0", "3"}},
                   {"1", "2", "3"},
                   true,
                   2},
        UniqueCase{"ThreeZeroMiddlePivot",
                   {{"1", "1", "1", "6"}, {"1", "1", "2", "9"}, {"2", "3", "1", "13"}},
                   {"-1", "4", "3"},
                   true,
                   2},
        UniqueCase{"ThreeDiagonal",
                   {{"2", "0", "0", "1"}, {"0", "-3", "0", "1"}, {"0", "0", "7", "0"}},
                   {"1/2", "-1/3", "0"},
                   false,
                   2},
        UniqueCase{"ThreeBeyond64Bits",
                   {{"9223372036854775807", "1", "-9223372036854775808", "1"},
                    {"2", "9223372036854775807", "3", "2"},
                    {"-5", "7", "9223372036854775806", "3"}},
                   {"170141183460469231630230211310481571837/"
                    "392318858461667547356919176164423379485585259420723445764",
                    "85070591730234615713658013249838252033/"
                    "392318858461667547356919176164423379485585259420723445764",
                    "127605887595351923729590187510502260741/"
                    "392318858461667547356919176164423379485585259420723445764"},
                   false,
                   3}));

// One system without a solution, with the place and the form in which the contradiction must be
// reported.
struct NoneCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    // Counted after any swaps, so it need not be the position in the system as given.
    std::size_t falseRow;  // the equation's number when it turns false, from 0
    std::string falseConstant;
    // True only where the equation is already false before any operation, as 0 = 3 is in
    // TwoFalseAsTyped. In TwoParallelLines, 0 = 1 appears only after twice equation 1 is taken
    // from equation 2, so it is false there.
    bool asGiven;
    // Counts every entry of the trace before the verdict, so a change that adds or merges steps
    // changes these numbers even when the mathematics is the same.
    std::size_t operations;  // the steps of the elimination before the false equation
};

void PrintTo(const NoneCase& c, std::ostream* out) {
    *out << c.name;
}

class NoSolution : public testing::TestWithParam<NoneCase> {};

// The verdict must close the trace: nothing may follow the first equation found false.
TEST_P(NoSolution, StopsAtTheFirstFalseEquation) {
    const Matrix system = matrix(GetParam().system);
    const Solution solution = solver::solveSystem(system);
    EXPECT_EQ(solution.kind, SolutionKind::None);
    EXPECT_TRUE(solution.values.empty());
    EXPECT_EQ(solution.determinant, 0);
    ASSERT_FALSE(solution.elimination.empty());
    // The system as it stands when the verdict is given. The row number and constant of the
    // verdict are checked against this matrix, not against the one given.
    const solver::Matrix last = trace_replay::checkElimination(system, solution.elimination);

    const auto* verdict = std::get_if<solver::FalseEquation>(&solution.elimination.back());
    ASSERT_TRUE(verdict);
    // The extra one is the verdict itself: TwoParallelLines has 2 operations and so a trace of 3
    // steps.
    EXPECT_EQ(solution.elimination.size(), GetParam().operations + 1);
    EXPECT_EQ(verdict->row, GetParam().falseRow);
    EXPECT_EQ(verdict->constant, rational(GetParam().falseConstant));
    EXPECT_EQ(verdict->asGiven, GetParam().asGiven);
    // The equation named is false in the system as it stands then, and it is the first one.
    for (std::size_t row = 0; row < verdict->row; ++row)
        EXPECT_FALSE(trace_replay::withoutUnknowns(last[row]) && last[row].back() != 0) << row;
    // The loop above also tests the constant, so a true 0 = 0 may stand before the false equation.
    // Here the row named must have lost its unknowns, and its constant must be the one reported.
    EXPECT_TRUE(trace_replay::withoutUnknowns(last[verdict->row]));
    EXPECT_EQ(last[verdict->row].back(), verdict->constant);
    // The determinant is 0, so there is nothing to divide by and Cramer's trace must end by saying
    // so. With no solution there is also nothing to verify.
    EXPECT_TRUE(std::holds_alternative<solver::CramerNotApplicable>(solution.cramer.back()));
    EXPECT_TRUE(solution.verification.empty());
}

// In ThreeFalseAfterSwap the first two equations change places, then twice the new first and twice
// the new second are taken from the third: 2 4 2 5 becomes 0 2 2 1 and then 0 0 0 -1, hence row 2
// and constant -1.
INSTANTIATE_TEST_SUITE_P(
    Systems, NoSolution,
    testing::Values(
        NoneCase{"TwoParallelLines", {{"1", "1", "2"}, {"2", "2", "5"}}, 1, "1", false, 2},
        NoneCase{"TwoFalseAsTyped", {{"0", "0", "3"}, {"1", "1", "1"}}, 0, "3", true, 1},
        // Elimination used to go on past "0 = 1" in equation 2 and name equation 3.
        NoneCase{"ThreeFalseEarly",
                 {{"1", "1", "1", "1"}, {"1", "1", "1", "2"}, {"1", "-1", "0", "0"}},
                 1,
                 "1",
                 false,
                 2},
        NoneCase{"ThreeFalseAfterSwap",
                 {{"0", "1", "1", "1"}, {"1", "1", "0", "2"}, {"2", "4", "2", "5"}},
                 2,
                 "-1",
                 false,
                 4},
        NoneCase{"ThreeFractions",
                 {{"1/2", "1/3", "0", "1"}, {"3", "2", "0", "5"}, {"0", "0", "1", "0"}},
                 1,
                 "-1",
                 false,
                 3}));

// One system with infinitely many solutions and the exact form expected for them, including which
// unknowns are chosen as free.
struct InfiniteCase {
    const char* name;
    std::vector<std::vector<std::string>> system;
    // Per unknown: empty when it is free, else the constant and the coefficient of each unknown.
    std::vector<std::vector<std::string>> expected;
    std::size_t remaining;   // equations left with unknowns
    // ThreeMiddleFree keeps 2 equations but needs 1 isolation: z = 1 is already in its final form,
    // and only x + y + z = 3 has to be solved for x.
    std::size_t isolations;  // of them, those not left as "unknown = c"
};

void PrintTo(const InfiniteCase& c, std::ostream* out) {
    *out << c.name;
}

class InfinitelyMany : public testing::TestWithParam<InfiniteCase> {};

// Checks the trace, then the general solution as written in the case, and last that the formula
// really solves the given equations.
TEST_P(InfinitelyMany, ShowsFreeUnknownsAndTheOthersInTermsOfThem) {
    const Matrix system = matrix(GetParam().system);
    const Solution solution = solver::solveSystem(system);
    ASSERT_EQ(solution.kind, SolutionKind::Infinite);
    trace_replay::checkElimination(system, solution.elimination);
    trace_replay::checkVerification(system, solution.verification);
    const auto* general = std::get_if<solver::GeneralSolution>(&solution.elimination.back());
    ASSERT_TRUE(general);
    EXPECT_EQ(general->unknowns.size(), solution.general.size());
    const auto free = std::find_if(solution.elimination.begin(), solution.elimination.end(),
                                   [](const solver::Step& step) {
                                       return std::holds_alternative<solver::FreeUnknowns>(step);
                                   });
    // The iterator is dereferenced on the next line, so reaching the end of the trace has to stop
    // the test.
    ASSERT_NE(free, solution.elimination.end());
    EXPECT_EQ(std::get<solver::FreeUnknowns>(*free).remaining, GetParam().remaining);
    // Each equation left is solved for one unknown, from the last up, by a step unless it
    // already reads "unknown = c".
    std::size_t isolated = 0;
    // Starting from the number of remaining equations makes the first comparison check that the
    // isolated row is one of them. The strict order then also rejects a row isolated twice. With 2
    // remaining, only rows 1 and 0 can follow, in that order.
    std::size_t lastRow = GetParam().remaining;
    // Starts at the FreeUnknowns step, so an isolation recorded before the free unknowns are
    // announced is not counted.
    for (auto step = free; step != solution.elimination.end(); ++step) {
        if (const auto* isolation = std::get_if<solver::IsolateUnknown>(&*step)) {
            EXPECT_LT(isolation->row, lastRow);
            lastRow = isolation->row;
            ++isolated;
        }
    }
    EXPECT_EQ(isolated, GetParam().isolations);
    ASSERT_EQ(solution.general.size(), GetParam().expected.size());
    for (std::size_t j = 0; j < solution.general.size(); ++j) {
        const solver::VariableExpression& expression = solution.general[j];
        const std::vector<std::string>& expected = GetParam().expected[j];
        // An empty list marks a free unknown, and expected[0] is read just below, so a mismatch
        // must end the test here.
        ASSERT_EQ(expression.free, expected.empty()) << "unknown " << j;
        if (expression.free) continue;
        EXPECT_EQ(expression.constant, rational(expected[0])) << "unknown " << j;
        // The expected list has the constant in front, so the coefficient of unknown k is at k +
        // 1. The list 2, 0, -1 for x in TwoSameLine reads x = 2 + 0x - 1y.
        ASSERT_EQ(expression.coefficients.size() + 1, expected.size()) << "unknown " << j;
        for (std::size_t k = 0; k < expression.coefficients.size(); ++k)
            EXPECT_EQ(expression.coefficients[k], rational(expected[k + 1]))
                << "unknown " << j << ", coefficient of unknown " << k;
    }

    // Every choice of the free unknowns solves every equation.
    constexpr std::array<const char*, 3> Choices{"0", "1", "-5/3"};
    for (const char* choice : Choices) {
        std::vector<mpq_class> values(solution.general.size());
        // Adding j gives several free unknowns different values, so coefficients exchanged between
        // them would show. In ThreeRankOne with choice 1, y is 2 and z is 3, which makes x = 6 - 4
        // - 9 = -7, and -7 + 4 + 9 is 6 again.
        for (std::size_t j = 0; j < values.size(); ++j)
            values[j] = solution.general[j].free
                            ? mpq_class(rational(choice) + static_cast<long>(j))
                            : mpq_class(0);
        // A second pass, because an unknown may depend on a free one that comes after it. Pivot
        // unknowns have coefficient 0 in each other's expressions, so their own order does not
        // matter.
        for (std::size_t j = 0; j < values.size(); ++j) {
            const solver::VariableExpression& expression = solution.general[j];
            if (expression.free) continue;
            values[j] = expression.constant;
            for (std::size_t k = 0; k < values.size(); ++k)
                values[j] += expression.coefficients[k] * values[k];
        }
        // Uses the system as given, so a mistake that elimination and the general solution had in
        // common would still show.
        for (const solver::Row& equation : system) {
            mpq_class left = 0;
            for (std::size_t k = 0; k < values.size(); ++k) left += equation[k] * values[k];
            EXPECT_EQ(left, equation.back()) << "free unknowns set from " << choice;
        }
    }
}

// The all-zero cases are the extreme: no equation remains, nothing is isolated and every unknown
// is free. TwoWithoutX has its free unknown first, so a free unknown is not always the last one.
INSTANTIATE_TEST_SUITE_P(
    Systems, InfinitelyMany,
    testing::Values(
        InfiniteCase{
            "TwoSameLine", {{"1", "1", "2"}, {"2", "2", "4"}}, {{"2", "0", "-1"}, {}}, 1, 1},
        InfiniteCase{"TwoFractionalSlope",
                     {{"2", "3", "5"}, {"4", "6", "10"}},
                     {{"5/2", "0", "-3/2"}, {}},
                     1,
                     1},
        // the textbook's rule: y has no pivot and is free, x is isolated from its own equation
        InfiniteCase{
            "TwoPivotInX", {{"1", "-2", "3"}, {"2", "-4", "6"}}, {{"3", "0", "2"}, {}}, 1, 1},
        InfiniteCase{
            "TwoWithoutY", {{"2", "0", "4"}, {"4", "0", "8"}}, {{"2", "0", "0"}, {}}, 1, 0},
        InfiniteCase{
            "TwoWithoutX", {{"0", "3", "6"}, {"0", "1", "2"}}, {{}, {"2", "0", "0"}}, 1, 0},
        InfiniteCase{"TwoAllZero", {{"0", "0", "0"}, {"0", "0", "0"}}, {{}, {}}, 0, 0},
        InfiniteCase{"ThreeRankTwo",
                     {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"1", "1", "1", "3"}},
                     {{"0", "0", "0", "1"}, {"3", "0", "0", "-2"}, {}},
                     2,
                     2},
        InfiniteCase{"ThreeUnknownFirst",
                     {{"1", "0", "-1", "-2"}, {"0", "1", "1", "5"}, {"1", "1", "0", "3"}},
                     {{"-2", "0", "0", "1"}, {"5", "0", "0", "-1"}, {}},
                     2,
                     2},
        InfiniteCase{"ThreeMiddleFree",
                     {{"1", "1", "1", "3"}, {"2", "2", "3", "7"}, {"0", "0", "2", "2"}},
                     {{"2", "0", "-1", "0"}, {}, {"1", "0", "0", "0"}},
                     2,
                     1},
        InfiniteCase{"ThreeRankOne",
                     {{"1", "2", "3", "6"}, {"2", "4", "6", "12"}, {"-1/2", "-1", "-3/2", "-3"}},
                     {{"6", "0", "-2", "-3"}, {}, {}},
                     1,
                     1},
        InfiniteCase{"ThreeAllZero",
                     {{"0", "0", "0", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
                     {{}, {}, {}},
                     0,
                     0}));

// How an equation is cleared depends on how its entries were typed: decimals by a power of ten,
// fractions by their denominators.
struct ClearCase {
    const char* name;
    std::vector<std::string> equation;  // the first of two; the second is x + y = 3
    // One notation per entry of the first equation, the constant included. The values alone cannot
    // tell 2.5 from 5/2.
    std::vector<solver::Notation> typed;
    std::string factor;  // empty where the equation is whole
    // Set when a decimal actually needed clearing, not merely when one was typed: in WholeDecimal
    // the 2 is typed as a decimal and this stays false.
    bool decimals;
    bool fractions;
};

void PrintTo(const ClearCase& c, std::ostream* out) {
    *out << c.name;
}

class ClearedAsTyped : public testing::TestWithParam<ClearCase> {};

TEST_P(ClearedAsTyped, ByAPowerOfTenForDecimals) {
    using enum solver::Notation;
    const ClearCase& c = GetParam();
    // The second equation is typed in integers and needs no clearing, so the first ClearFractions
    // step found can be expected in row 0.
    const solver::TypedSystem typed{matrix({c.equation, {"1", "1", "3"}}),
                                    {c.typed, {Integer, Integer, Integer}}};
    const Solution solution = solver::solveSystem(typed);
    trace_replay::checkElimination(typed.values, solution.elimination);
    const auto cleared = std::find_if(
        solution.elimination.begin(), solution.elimination.end(), [](const solver::Step& step) {
            return std::holds_alternative<solver::ClearFractions>(step);
        });
    // Returns early because there is no step to read; going on would dereference the end iterator.
    if (c.factor.empty()) {
        EXPECT_EQ(cleared, solution.elimination.end());
        return;
    }
    ASSERT_NE(cleared, solution.elimination.end());
    const auto& step = std::get<solver::ClearFractions>(*cleared);
    EXPECT_EQ(step.row, 0U);
    // The factor is compared as decimal text, since the case holds it as a string.
    EXPECT_EQ(step.factor.get_str(10), c.factor);
    EXPECT_EQ(step.decimals, c.decimals);
    EXPECT_EQ(step.fractions, c.fractions);
}

// In Decimals, 1.25 has two decimal places, so the factor is 100. In DecimalAndFraction, 0.5 asks
// for 10 and 1/3 for 3, and their least common multiple is 30.
INSTANTIATE_TEST_SUITE_P(
    Notations, ClearedAsTyped,
    testing::Values(
        ClearCase{"Decimals",
                  {"5/2", "1/2", "5/4"},
                  {solver::Notation::Decimal, solver::Notation::Decimal, solver::Notation::Decimal},
                  "100",
                  true,
                  false},
        // the same values typed as fractions: 4 is enough
        ClearCase{
            "Fractions",
            {"5/2", "1/2", "5/4"},
            {solver::Notation::Fraction, solver::Notation::Fraction, solver::Notation::Fraction},
            "4",
            false,
            true},
        ClearCase{
            "DecimalAndFraction",
            {"1/2", "1/3", "1"},
            {solver::Notation::Decimal, solver::Notation::Fraction, solver::Notation::Integer},
            "30",
            true,
            true},
        // "2,0" is whole: only the fraction is cleared
        ClearCase{"WholeDecimal",
                  {"2", "1/2", "1"},
                  {solver::Notation::Decimal, solver::Notation::Fraction, solver::Notation::Blank},
                  "2",
                  false,
                  true},
        ClearCase{"Whole",
                  {"2", "-4", "0"},
                  {solver::Notation::Decimal, solver::Notation::Integer, solver::Notation::Blank},
                  "",
                  false,
                  false}));

// A form with nothing typed in it is no system yet; a zero typed is one.
TEST(TypedSystem, IsBlankOnlyWhereNothingIsTyped) {
    using enum solver::Notation;
    // The values are the same zeros in all three checks, so only the notation can decide. One
    // entry typed as an integer is enough, and notation derived from the values counts a zero as
    // typed.
    const Matrix zeros = matrix({{"0", "0", "0"}, {"0", "0", "0"}});
    EXPECT_TRUE(solver::isBlank({zeros, {{Blank, Blank, Blank}, {Blank, Blank, Blank}}}));
    EXPECT_FALSE(solver::isBlank({zeros, {{Blank, Blank, Blank}, {Blank, Integer, Blank}}}));
    EXPECT_FALSE(solver::isBlank({zeros, solver::notationOfValues(zeros)}));
}

// The shapes are, in order: a single equation, four equations, rows of unequal length, and two
// equations in three unknowns.
TEST(SolveSystem, RejectsOtherShapes) {
    const std::array<Matrix, 4> shapes{
        matrix({{"1", "2"}}),
        matrix({{"1", "0", "0", "0", "1"},
                {"0", "1", "0", "0", "1"},
                {"0", "0", "1", "0", "1"},
                {"0", "0", "0", "1", "1"}}),
        matrix({{"1", "1", "2"}, {"1", "1"}}),
        matrix({{"1", "1", "1", "2"}, {"1", "1", "1", "2"}}),
    };
    for (const Matrix& shape : shapes)
        EXPECT_THROW(solver::solveSystem(shape), std::invalid_argument);
    // This matrix has an accepted shape, so the exception can only come from the empty notation
    // table, which does not match it.
    const Matrix square = matrix({{"1", "1", "2"}, {"1", "-1", "0"}});
    EXPECT_THROW(solver::solveSystem(solver::TypedSystem{square, {}}), std::invalid_argument);
}

}  // namespace
