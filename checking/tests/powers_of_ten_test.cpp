#include "checking/powers_of_ten.h"

#include <gtest/gtest.h>

#include <span>

#include "exact_rounding.h"
#include "print_working_value.h"

namespace checking {
namespace {

// Each power computed exactly and rounded on its own, so the table is checked by no code it
// shares with the reader.
void expectNearestToThePower(std::span<const WorkingValue> table, unsigned long step) {
    for (unsigned long k = 0; k < table.size(); ++k) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, k * step);
        EXPECT_EQ(table[k], nearestWorkingValue(power, 1)) << "10^" << k * step;
    }
}

TEST(PowersOfTen, SmallPowersAreTheNearestWorkingValues) {
    expectNearestToThePower(SmallPowersOfTen, 1);
}

TEST(PowersOfTen, MediumPowersAreTheNearestWorkingValues) {
    expectNearestToThePower(MediumPowersOfTen, SmallPowerCount);
}

TEST(PowersOfTen, LargePowersAreTheNearestWorkingValues) {
    expectNearestToThePower(LargePowersOfTen, LargePowerStep);
}

}  // namespace
}  // namespace checking
