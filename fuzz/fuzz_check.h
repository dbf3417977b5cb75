// How a fuzz target reports a broken property: it names the property and the input, then
// aborts, which libFuzzer records as a finding and saves the input for.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void require(bool holds, std::string_view property, std::string_view input) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "Broken: %.*s\nInput (%zu bytes): '%.*s'\n",
                 static_cast<int>(property.size()), property.data(), input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}
