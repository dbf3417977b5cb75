/*
 * Holds the wording of exact numbers to fixed strings at three levels: a value beside its decimal,
 * a value in decimal notation, and an expression in the unknowns over one denominator. The tables
 * give their inputs as text, which the test bodies turn into exact rationals, so the expected
 * digits do not rest on floating point. What comes back is compared as plain text, directly or
 * after plainText has flattened a formula. Each level has its own case type, printer and fixture,
 * and the tests share no state, so a row can be added to one table without touching the others.
 */
#include "wording/number_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include "test_support/rational_literal.h"
#include "wording/formula.h"

namespace {

struct ValueCase {
    std::string_view value;
    std::string_view text;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.value;
}

class ValueText : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueText, WritesFractionAndDecimal) {
    // The explicit std::string is needed because a string_view does not convert to one by itself.
    EXPECT_EQ(wording::valueText(rational(std::string(GetParam().value))), GetParam().text);
}

// 1/1024 is 0,0009765625, whose seventh place is 6, hence 0,000977. 1/2000000 is exactly half a
// millionth and goes up to 0,000001, but 4996/10000000000 is just below that half and would become
// zero, so it is written 5,0·10⁻⁷, from 4,996. The sign before the decimal tells the two apart:
// "=" for an exact one, "≈" for a rounded one.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueText,
    testing::Values(
        // whole numbers need no decimal
        ValueCase{"5", "5"}, ValueCase{"-12", "−12"}, ValueCase{"0", "0"},
        ValueCase{"123456789012345678901234567890", "123456789012345678901234567890"},
        // terminating decimals are exact
        ValueCase{"-7/2", "−7/2 = −3,5"}, ValueCase{"1/8", "1/8 = 0,125"},
        ValueCase{"1/1000000", "1/1000000 = 0,000001"},
        ValueCase{"123456789012345678901/2", "123456789012345678901/2 = 61728394506172839450,5"},
        // the rest is rounded to six places, to nearest, halves away from zero
        ValueCase{"2/3", "2/3 ≈ 0,666667"}, ValueCase{"-2/3", "−2/3 ≈ −0,666667"},
        ValueCase{"1/7", "1/7 ≈ 0,142857"}, ValueCase{"1/1024", "1/1024 ≈ 0,000977"},
        ValueCase{"1/2000000", "1/2000000 ≈ 0,000001"},
        ValueCase{"-1/2000000", "−1/2000000 ≈ −0,000001"},
        ValueCase{"2999999/3000000", "2999999/3000000 ≈ 1,000000"},
        // what would round to zero is written with two significant digits and its sign
        ValueCase{"1/10000000", "1/10000000 = 1·10⁻⁷"},
        ValueCase{"-1/10000000", "−1/10000000 = −1·10⁻⁷"},
        ValueCase{"-3/2500000000", "−3/2500000000 = −1,2·10⁻⁹"},
        ValueCase{"-1/800000000", "−1/800000000 ≈ −1,3·10⁻⁹"},
        ValueCase{"4996/10000000000", "1249/2500000000 ≈ 5,0·10⁻⁷"},
        ValueCase{"996/10000000000", "249/2500000000 ≈ 1,0·10⁻⁷"},
        ValueCase{"1/3000000000000000000000", "1/3000000000000000000000 ≈ 3,3·10⁻²²"}));

struct DecimalCase {
    std::string_view value;
    std::string_view text;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << c.value;
}

class TypedDecimal : public testing::TestWithParam<DecimalCase> {};

// Every decimal, none rounded, where the value has an exact decimal; a fraction where it has not.
TEST_P(TypedDecimal, WritesEveryDecimalOrAFraction) {
    const mpq_class value = rational(std::string(GetParam().value));
    // A reduced fraction has an exact decimal when its denominator has no prime factor but 2 and
    // 5: 3/20 gives 0,15, while the 3 in −7/6 keeps it a fraction. The six places of valueText do
    // not apply here.
    EXPECT_EQ(wording::plainText(wording::number(value, solver::Notation::Decimal)),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Decimals, TypedDecimal,
    testing::Values(DecimalCase{"5/2", "2,5"}, DecimalCase{"-1/8", "−0,125"},
                    DecimalCase{"3/20", "0,15"}, DecimalCase{"123456789/1000", "123456,789"},
                    DecimalCase{"1/1024", "0,0009765625"}, DecimalCase{"7", "7"},
                    DecimalCase{"-1/100000000000000000000000", "−0,00000000000000000000001"},
                    // no exact decimal: a fraction
                    DecimalCase{"1/3", "1/3"}, DecimalCase{"-7/6", "−7/6"}));

struct ExpressionCase {
    const char* name;
    std::vector<std::string> coefficients;  // constant, then one per unknown
    std::string_view text;
};

void PrintTo(const ExpressionCase& c, std::ostream* out) {
    *out << c.name;
}

class ExpressionText : public testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionText, WritesOverCommonDenominator) {
    solver::VariableExpression expression;
    expression.constant = rational(GetParam().coefficients.front());
    // Starts at 1 because entry 0 is the constant, already taken above.
    for (std::size_t j = 1; j < GetParam().coefficients.size(); ++j)
        expression.coefficients.push_back(rational(GetParam().coefficients[j]));
    std::vector<wording::Formula> names;
    for (std::size_t j = 0; j < expression.coefficients.size(); ++j)
        names.push_back(wording::unknown(j));
    EXPECT_EQ(wording::plainText(wording::expression(expression, names)), GetParam().text);
}

// In these cases a positive constant leads and a negative one follows the unknowns, which avoids
// opening with a minus in "z − 2". For mixed denominators, 1/2 − y/3 + z/6 has the common
// denominator 6, so the numerators are 3, −2 and 1.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ExpressionText,
    testing::Values(
        ExpressionCase{"integers", {"2", "-1", "0"}, "2 − x"},
        ExpressionCase{"unknown first", {"-2", "0", "0", "1"}, "z − 2"},
        ExpressionCase{"unknown first over a denominator", {"-3/2", "1/2", "0"}, "(x − 3)/2"},
        ExpressionCase{"constant only", {"-5/3", "0", "0"}, "−5/3"},
        ExpressionCase{"zero", {"0", "0", "0"}, "0"},
        ExpressionCase{"unit coefficient", {"0", "0", "1"}, "y"},
        ExpressionCase{"common denominator", {"5/3", "-2/3", "0"}, "(5 − 2x)/3"},
        ExpressionCase{"single fraction term", {"0", "2/3", "0"}, "2x/3"},
        ExpressionCase{"single negative fraction term", {"0", "-2/3", "0"}, "−2x/3"},
        ExpressionCase{"all negative", {"-1", "-1", "0"}, "−x − 1"},
        ExpressionCase{"mixed denominators", {"1/2", "0", "-1/3", "1/6"}, "(3 − 2y + z)/6"}));

}  // namespace
