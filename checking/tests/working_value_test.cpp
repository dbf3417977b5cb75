/*
 * Checks multiplication, division and the step that appends a decimal digit, first on chosen cases
 * and then on random operands. The tables hold ties, overflow, infinities, signed zeros and
 * results below the normal range, with answers written out by hand. The random tests take operands
 * from a seeded maker, compute the same operation on exact rationals and round that once with the
 * shared test helper. Comparisons are for equality, with no tolerance, so a last bit rounded the
 * wrong way fails.
 */
#include "checking/working_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>

#include "case_name.h"
#include "exact_rounding.h"
#include "print_working_value.h"

namespace checking {
namespace {

constexpr std::uint64_t Top = WorkingValue::TopBit;
constexpr int Smallest = WorkingValue::SmallestExponent;
constexpr WorkingValue Zero{};
constexpr WorkingValue One{Top, -63};
constexpr WorkingValue Two{Top, -62};
// 1.5 x 2^63 x 2^-62.
constexpr WorkingValue Three{0xC000000000000000, -62};
constexpr WorkingValue Ten{0xA000000000000000, -60};
constexpr WorkingValue Largest{0xFFFFFFFFFFFFFFFF, WorkingValue::LargestExponent};
// The lowest value with its top bit set; smaller ones keep this exponent and lose leading bits of
// the significand.
constexpr WorkingValue SmallestNormal{Top, Smallest};
constexpr WorkingValue Infinity = WorkingValue::infinity(false);

enum class Operation { Multiply, Divide };

struct OperationCase {
    std::string_view name;
    Operation operation;
    WorkingValue value;
    WorkingValue factor;
    WorkingValue expected;
};

class RoundedOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(RoundedOperation, RoundsOnce) {
    const OperationCase& c = GetParam();
    const WorkingValue result = c.operation == Operation::Multiply ? multiply(c.value, c.factor)
                                                                   : divide(c.value, c.factor);
    EXPECT_EQ(result, c.expected);
}

// The ties can be followed in the last digits: 2^63 + 3 times 1.5 ends in 4.5 units and goes down
// to 4, while 2^63 + 1 ends in 1.5 and goes up to 2. One third is 2^65 / 3 in units of 2^-65,
// whose fraction of two thirds rounds the final A up to B. Dividing the smallest normal value by
// 1.5 x 2^63 leaves two thirds of the smallest magnitude, which rounds up to 1.
constexpr OperationCase OperationCases[] = {
    {"ExactProduct", Operation::Multiply, Three, Ten, {0xF000000000000000, -59}},
    // 1.5 x (1 + 2^-63) lies halfway between two values; the even one is above
    {"TieGoesUpToEven",
     Operation::Multiply,
     {0x8000000000000001, -63},
     {0xC000000000000000, -63},
     {0xC000000000000002, -63}},
    {"TieGoesDownToEven",
     Operation::Multiply,
     {0x8000000000000003, -63},
     {0xC000000000000000, -63},
     {0xC000000000000004, -63}},
    {"ProductOverflows", Operation::Multiply, Largest, Two, Infinity},
    {"NegativeProductOverflows", Operation::Multiply, Largest.negated(), Two, Infinity.negated()},
    {"ZeroKeepsItsSign", Operation::Multiply, Zero.negated(), Ten, Zero.negated()},
    {"InfinityStays", Operation::Multiply, Infinity, Ten, Infinity},
    {"OneThird", Operation::Divide, One, Three, {0xAAAAAAAAAAAAAAAB, -65}},
    {"ExactQuotient", Operation::Divide, {0xF000000000000000, -59}, Ten, Three},
    // below the normal range the quotient keeps fewer bits, and ties still go to even
    {"BelowNormalRange", Operation::Divide, SmallestNormal, Two, {Top >> 1, Smallest}},
    {"SmallestMagnitude", Operation::Divide, SmallestNormal, {Top, 0}, {1, Smallest}},
    {"HalfTheSmallestTiesToZero", Operation::Divide, SmallestNormal, {Top, 1}, Zero},
    {"MoreThanHalfTheSmallestRoundsUp",
     Operation::Divide,
     SmallestNormal,
     {0xC000000000000000, 0},
     {1, Smallest}},
    {"ThreeHalvesOfTheSmallestTieToEven", Operation::Divide, {3, Smallest}, Two, {2, Smallest}},
    {"ZeroDividend", Operation::Divide, Zero, Ten, Zero},
    {"InfiniteDividend", Operation::Divide, Infinity.negated(), Ten, Infinity.negated()},
};
INSTANTIATE_TEST_SUITE_P(Table, RoundedOperation, testing::ValuesIn(OperationCases),
                         caseName<OperationCase>);

struct DigitCase {
    std::string_view name;
    WorkingValue whole;
    unsigned digit;
    WorkingValue expected;
};

class TimesTenPlus : public testing::TestWithParam<DigitCase> {};

// Two roundings are expected here, unlike the single one of multiply and divide.
TEST_P(TimesTenPlus, RoundsTheProductThenTheSum) {
    EXPECT_EQ(timesTenPlus(GetParam().whole, GetParam().digit), GetParam().expected);
}

// For a whole of 2^64 - 1 and digit 9, the product is 10 x 2^64 - 10. Values there are 16 apart,
// so it rounds to 10 x 2^64 - 16; adding 9 leaves it 7 short of 10 x 2^64, which is then the
// nearest. With 2^68 the spacing after the product is 256, so a digit of 9 is lost.
const DigitCase DigitCases[] = {
    {"ZeroTakesTheDigit", Zero, 7, {0xE000000000000000, -61}},
    {"LargestExactWhole", WorkingValue::fromWhole(1844674407370955161), 5, {~std::uint64_t{0}, 0}},
    {"ReachesTwoTo64", WorkingValue::fromWhole(1844674407370955161), 6, {Top, 1}},
    // (2^64 - 1) x 10 rounds down, then the digit carries the sum up
    {"DigitRoundsTheSumUp", {~std::uint64_t{0}, 0}, 9, {0xA000000000000000, 4}},
    {"DigitBelowHalfTheLastBit", {Top, 5}, 9, {0xA000000000000000, 8}},
    {"Overflows", Largest, 0, Infinity},
    {"InfinityStays", Infinity, 9, Infinity},
};
INSTANTIATE_TEST_SUITE_P(Table, TimesTenPlus, testing::ValuesIn(DigitCases), caseName<DigitCase>);

// Random operands against the rounding stated over exact rationals. Significands with their low
// bits cleared give short exact results, and so ties; exponents reach both ends of the range.
class OperandMaker {
public:
    // The top bit is forced on, so the result is normalized and never zero, which lets it serve as
    // a divisor.
    WorkingValue operand(int lowestExponent, int highestExponent) {
        std::uint64_t significand = m_random() | Top;
        if (pick(0, 1) == 1) {
            // A shift of 63 at most still leaves the top bit standing.
            significand &= ~std::uint64_t{0} << pick(0, WorkingValue::SignificandBits - 1);
        }
        // Elements in braces are evaluated left to right, so the exponent is drawn before the sign
        // and a seed gives a fixed order of draws.
        return {significand, pick(lowestExponent, highestExponent), pick(0, 3) == 0};
    }

    // Shifting by at least one bit clears the top bit. The result can also be zero, for which the
    // product test has a check.
    WorkingValue belowNormalRange() {
        return {m_random() >> pick(1, WorkingValue::SignificandBits - 1), Smallest, false};
    }

    // The varying shift gives whole numbers of many lengths; unshifted draws would nearly all have
    // close to 64 bits.
    std::uint64_t whole() { return m_random() >> pick(0, WorkingValue::SignificandBits - 1); }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

private:
    // One generator feeds the draws of a maker, so adding or removing a draw changes the operands
    // of the trials that follow.
    std::mt19937_64 m_random{20240611};
};

// The rounding helper gets a magnitude and a separate sign; an exact zero comes out with the sign
// flag false.
WorkingValue nearest(const mpq_class& exact) {
    return nearestWorkingValue(abs(exact.get_num()), exact.get_den(), sgn(exact) < 0);
}

constexpr int RandomTrials = 20000;
// Around the exponent of 1, and around either end of the range.
constexpr int Spread = 80;
constexpr int TopOfRange = WorkingValue::LargestExponent;
// A factor's exponent for a magnitude of about 2^0.
constexpr int Bits = WorkingValue::SignificandBits - 1;

TEST(WorkingValueRandom, ProductsAreTheNearestValues) {
    OperandMaker maker;
    for (int trial = 0; trial < RandomTrials; ++trial) {
        // Two exponents near half the top add up to about the top, and the product of the
        // significands adds 63 or 64 more, so these trials fall on both sides of overflow.
        const int near = maker.pick(0, 2) == 0 ? TopOfRange / 2 - Spread : -Spread;
        const WorkingValue value =
            maker.pick(0, 9) == 0 ? maker.belowNormalRange() : maker.operand(near, near + Spread);
        const WorkingValue factor = maker.operand(near, near + Spread);
        const mpq_class exact = exactValue(value) * exactValue(factor);
        // The exact product of two zeros' signs is +0, the format's is the sign of the factors.
        if (exact == 0) {
            continue;
        }
        ASSERT_EQ(multiply(value, factor), nearest(exact)) << trial;
    }
}

TEST(WorkingValueRandom, QuotientsAreTheNearestValues) {
    OperandMaker maker;
    for (int trial = 0; trial < RandomTrials; ++trial) {
        // Quotients around 1, beyond the top, and across the range below normal values.
        const int kind = maker.pick(0, 2);
        const WorkingValue value = kind == 0   ? maker.operand(-Spread, Spread)
                                   : kind == 1 ? maker.operand(TopOfRange - Spread, TopOfRange)
                                               : maker.operand(Smallest, Smallest + Spread);
        // Taking Bits off the exponents centers the divisor's magnitude on 1, so it runs from
        // 2^-80 to just under 2^81.
        const WorkingValue factor = maker.operand(-Spread - Bits, Spread - Bits);
        ASSERT_EQ(divide(value, factor), nearest(exactValue(value) / exactValue(factor))) << trial;
    }
}

TEST(WorkingValueRandom, DigitsAreAddedAfterARoundedProduct) {
    OperandMaker maker;
    for (int trial = 0; trial < RandomTrials; ++trial) {
        // The reader's whole numbers start from one of 64 bits and grow.
        const WorkingValue whole = maker.pick(0, 1) == 0 ? WorkingValue::fromWhole(maker.whole())
                                                         : maker.operand(0, Spread);
        const auto digit = static_cast<unsigned>(maker.pick(0, 9));
        // The maker may return a negative operand, but digits are appended to an unsigned whole,
        // so the sign is dropped.
        const WorkingValue positive{whole.significand, whole.exponent, false};
        const WorkingValue tenfold = nearest(exactValue(positive) * 10);
        // An infinite product has no exact rational to add the digit to, so it is the expected
        // result as it stands.
        const WorkingValue expected =
            tenfold.isInfinite() ? tenfold : nearest(exactValue(tenfold) + digit);
        ASSERT_EQ(timesTenPlus(positive, digit), expected) << trial;
    }
}

}  // namespace
}  // namespace checking
