// Lists in running Portuguese text: "x", "x e y", "x, y e z".
#pragma once

#include <string>
#include <vector>

namespace wording {

std::string wordList(const std::vector<std::string>& words);

}  // namespace wording
