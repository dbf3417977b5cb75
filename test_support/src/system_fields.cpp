/*
 * Cuts the input at newlines and pads with empty fields; the views point into the input's
 * characters, which must outlive the result.
 */
#include "test_support/system_fields.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace test_support {

std::optional<SystemFields> systemFields(std::string_view input) {
    std::vector<std::string_view> fields;
    // With <=, empty input gives one empty field, and a final newline adds one.
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        fields.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    constexpr std::size_t TwoByTwo = 6;
    constexpr std::size_t ThreeByThree = 12;
    if (fields.size() > ThreeByThree) return std::nullopt;
    const std::size_t n = fields.size() <= TwoByTwo ? 2 : 3;
    fields.resize(n * (n + 1));
    return SystemFields{n, std::move(fields)};
}

}  // namespace test_support
