// The words read for the symbols of formulas and of the steps' sentences (see spoken_text.h).
#pragma once

#include <array>
#include <string_view>

namespace wording {

struct SymbolWords {
    std::string_view symbol;
    std::string_view words;
};

inline constexpr std::string_view EqualsWords = "igual a";

inline constexpr std::array<SymbolWords, 12> SpokenSymbols{{
    {"\u2212", "menos"},
    {"+", "mais"},
    {"=", EqualsWords},
    {"\u00B7", "vezes"},
    {"\u00F7", "dividido por"},
    {"\u2190", "recebe"},
    {"\u2194", "troca de lugar com"},
    // A system discussed in terms of a parameter.
    {"\u2260", "diferente de"},
    {"\u00B1", "mais ou menos"},
    {"\u221A", "raiz quadrada de"},
    {"\u00B2", "ao quadrado"},
    {"\u00B3", "ao cubo"},
}};

// The parameters of a general solution (ParameterNames in formula.h), read by their names.
inline constexpr std::array<SymbolWords, 3> SpokenParameters{{
    {"\u03B1", "alfa"},
    {"\u03B2", "beta"},
    {"\u03B3", "gama"},
}};

// The symbol `text` opens with, or nullptr.
inline const SymbolWords* leadingSymbol(std::string_view text) {
    for (const SymbolWords& entry : SpokenSymbols) {
        if (text.starts_with(entry.symbol)) return &entry;
    }
    return nullptr;
}

// The parameter `text` opens with, or nullptr.
inline const SymbolWords* leadingParameter(std::string_view text) {
    for (const SymbolWords& entry : SpokenParameters) {
        if (text.starts_with(entry.symbol)) return &entry;
    }
    return nullptr;
}

}  // namespace wording
