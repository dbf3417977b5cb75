// The words read for the symbols of formulas and of the steps' sentences (see spoken_text.h).
#pragma once

#include <array>
#include <string_view>

namespace linear {

struct SymbolWords {
    std::string_view symbol;
    std::string_view words;
};

inline constexpr std::string_view EqualsWords = "igual a";

inline constexpr std::array<SymbolWords, 7> SpokenSymbols{{
    {"\u2212", "menos"},
    {"+", "mais"},
    {"=", EqualsWords},
    {"\u00B7", "vezes"},
    {"\u00F7", "dividido por"},
    {"\u2190", "recebe"},
    {"\u2194", "troca de lugar com"},
}};

// The symbol `text` opens with, or nullptr.
inline const SymbolWords* leadingSymbol(std::string_view text) {
    for (const SymbolWords& entry : SpokenSymbols) {
        if (text.starts_with(entry.symbol)) return &entry;
    }
    return nullptr;
}

}  // namespace linear
