/*
 * Joins words with commas and puts " e " before the last; no words give empty text.
 */
#include "word_list.h"

#include <cstddef>

namespace wording {

std::string wordList(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " e " : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace wording
