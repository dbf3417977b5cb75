/*
 * Holds the tables of signed column choices as constants and hands them out as spans, which stay
 * valid for the whole run; columns past the order are filled with 0.
 */
#include "signed_products.h"

namespace solver {
namespace {

constexpr auto OneByOne = std::to_array<SignedProduct>({{false, {0, 0, 0}}});

constexpr auto TwoByTwo = std::to_array<SignedProduct>({
    {false, {0, 1, 0}},
    {true, {1, 0, 0}},
});

constexpr auto ThreeByThree = std::to_array<SignedProduct>({
    {false, {0, 1, 2}},
    {false, {1, 2, 0}},
    {false, {2, 0, 1}},
    {true, {2, 1, 0}},
    {true, {0, 2, 1}},
    {true, {1, 0, 2}},
});

}  // namespace

std::span<const SignedProduct> productsOf(std::size_t order) {
    if (order == 1) return OneByOne;
    if (order == 2) return TwoByTwo;
    return ThreeByThree;
}

}  // namespace solver
