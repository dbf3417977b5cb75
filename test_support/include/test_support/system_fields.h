// A fuzz input read as the fields of a system, one field per line, row by row: the fields of a
// 2×2 system for six lines or fewer, of a 3×3 for up to twelve, the missing ones empty, as a
// student leaves them; none for more than twelve, which is no system.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace test_support {

struct SystemFields {
    std::size_t unknowns;                 // 2 or 3
    std::vector<std::string_view> texts;  // unknowns · (unknowns + 1), row by row
};

std::optional<SystemFields> systemFields(std::string_view input);

}  // namespace test_support
