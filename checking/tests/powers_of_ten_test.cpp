#include "checking/powers_of_ten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

namespace checking {
namespace {

// glibc's strtold rounds correctly, so it states each power independently of the table.
long double correctlyRounded(std::size_t power) {
    return std::strtold(("1e" + std::to_string(power)).c_str(), nullptr);
}

void expectCorrectlyRounded(std::span<const long double> table, std::size_t step) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(table[k], correctlyRounded(k * step)) << "10^" << k * step;
    }
}

TEST(PowersOfTen, SmallPowersAreCorrectlyRounded) {
    expectCorrectlyRounded(SmallPowersOfTen, 1);
}

TEST(PowersOfTen, MediumPowersAreCorrectlyRounded) {
    expectCorrectlyRounded(MediumPowersOfTen, SmallPowerCount);
}

TEST(PowersOfTen, LargePowersAreCorrectlyRounded) {
    expectCorrectlyRounded(LargePowersOfTen, LargePowerStep);
}

}  // namespace
}  // namespace checking
