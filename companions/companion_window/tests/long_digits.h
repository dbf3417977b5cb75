// Long coefficients for window tests: digits that differ from field to field, from a fixed
// seed, without a leading zero, so that a system of them has a single solution with long
// fractions.
#pragma once

#include <QString>
#include <cstdint>

inline QString digits(int count, std::uint32_t seed) {
    QString text;
    std::uint32_t state = seed * 2654435761U + 1U;
    for (int i = 0; i < count; ++i) {
        state = state * 1664525U + 1013904223U;
        const auto digit =
            static_cast<char>((state >> 24) % (i == 0 ? 9U : 10U) + (i == 0 ? 1 : 0));
        text += QLatin1Char(static_cast<char>('0' + digit));
    }
    return text;
}
