/*
 * Rewrites a written sentence so that its symbols are heard as words. One pass from left to right
 * tries, at each position, a known symbol or parameter, then a slash between digits, then a
 * determinant's name such as "Dx", and otherwise copies a single byte. The result goes through
 * speakable at the end.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "solver/solution.h"
#include "symbol_words.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isUnknownName(char c) {
    return std::any_of(solver::UnknownNames.begin(), solver::UnknownNames.end(),
                       [c](std::string_view name) { return name.size() == 1 && name[0] == c; });
}

bool isPunctuation(char c) {
    return c == ',' || c == '.' || c == ':' || c == ';';
}

// Adds `words` with a space on either side, where no space or punctuation is yet.
void sayWithin(std::string& spoken, std::string_view words, std::string_view rest) {
    // For "2/3" both spaces are added, giving "2 sobre 3"; before a comma the second one is left
    // out.
    if (!spoken.empty() && spoken.back() != ' ') spoken += ' ';
    spoken += words;
    if (!rest.empty() && rest.front() != ' ' && !isPunctuation(rest.front())) spoken += ' ';
}

}  // namespace

std::string spokenSentence(std::string_view sentence) {
    std::string spoken;
    for (std::size_t i = 0; i < sentence.size();) {
        const std::string_view rest = sentence.substr(i);
        // Taken from the source and not from the words already written, which may end in an added
        // space; the start of the sentence counts as a space.
        const char before = i == 0 ? ' ' : sentence[i - 1];
        const SymbolWords* symbol = leadingSymbol(rest);
        if (!symbol) symbol = leadingParameter(rest);
        if (symbol) {
            sayWithin(spoken, symbol->words, rest.substr(symbol->symbol.size()));
            i += symbol->symbol.size();
        } else if (rest.front() == '/' && isDigit(before) && rest.size() > 1 && isDigit(rest[1])) {
            sayWithin(spoken, "sobre", rest.substr(1));
            ++i;
        } else if (rest.front() == 'D' && !isLetter(before) && rest.size() > 1 &&
                   isUnknownName(rest[1]) && (rest.size() == 2 || !isLetter(rest[2]))) {
            // "Dx", which a synthesizer may read as a word.
            spoken.append("D ").append(1, rest[1]);
            i += 2;
        } else {
            // Copying byte by byte keeps accented letters whole, since all their bytes pass
            // through in order.
            spoken += rest.front();
            ++i;
        }
    }
    return speakable(spoken);
}

}  // namespace wording
