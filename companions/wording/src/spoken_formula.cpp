#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "symbol_words.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

// Words joined by spaces. A pause is a comma, written only once a word follows it, so that a
// formula never ends in one; a screen reader would name a longer mark, a semicolon, aloud.
class Speech {
public:
    void say(std::string_view words) {
        if (m_text.empty())
            m_text = words;
        else if (m_pause)
            m_text.append(", ").append(words);
        else if (words.starts_with("o ") && m_text.ends_with(" a"))
            m_text.append(words);  // "a" and "o" contract: "igual ao conjunto"
        else
            m_text.append(" ").append(words);
        m_pause = false;
    }
    void pause() { m_pause = !m_text.empty(); }
    std::string text() && { return std::move(m_text); }

private:
    std::string m_text;
    bool m_pause = false;
};

bool isSymbol(const Piece& part, std::string_view text) {
    return part.kind == Piece::Kind::Symbol && part.text == text;
}

// More than one term, a product or a fraction: where it ends has to be heard.
bool isCompound(const Formula& formula) {
    return std::any_of(formula.begin(), formula.end(), [](const Piece& part) {
        return part.kind == Piece::Kind::Fraction ||
               (part.kind == Piece::Kind::Symbol &&
                (part.text.find(' ') != std::string::npos ||
                 part.text.find("\u00B7") != std::string::npos));
    });
}

bool holdsFraction(const Formula& formula) {
    return std::any_of(formula.begin(), formula.end(),
                       [](const Piece& part) { return part.kind == Piece::Kind::Fraction; });
}

// The pieces from `first` up to the one that is the symbol `end`, split at SetComma.
std::vector<Formula> setItems(const Formula& formula, std::size_t& first, std::string_view end) {
    std::vector<Formula> items(1);
    for (; first < formula.size() && !isSymbol(formula[first], end); ++first) {
        if (isSymbol(formula[first], SetComma))
            items.emplace_back();
        else
            items.back().push_back(formula[first]);
    }
    return items;
}

bool isSumSign(const Piece& part) {
    return isSymbol(part, " \u2212 ") || isSymbol(part, " + ");
}

// Where the parentheses opened at `open` close, when they hold a sum or a fraction of one; else
// none.
std::optional<std::size_t> sumClosedAt(const Formula& formula, std::size_t open) {
    if (!isSymbol(formula[open], "(")) return std::nullopt;
    std::size_t depth = 0;
    bool sum = false;
    for (std::size_t i = open; i < formula.size(); ++i) {
        const Piece& part = formula[i];
        if (isSymbol(part, "(")) ++depth;
        if (isSymbol(part, ")") && --depth == 0) return sum ? std::optional(i) : std::nullopt;
        const bool fractionOfSum =
            part.kind == Piece::Kind::Fraction &&
            std::any_of(part.numerator.begin(), part.numerator.end(), isSumSign);
        sum = sum || (depth == 1 && (isSumSign(part) || fractionOfSum));
    }
    return std::nullopt;
}

class FormulaSpeaker {
public:
    explicit FormulaSpeaker(Speech& speech) : m_speech(speech) {}

    void pieces(const Formula& formula) {
        for (std::size_t i = 0; i < formula.size(); ++i) {
            const Piece& part = formula[i];
            switch (part.kind) {
                case Piece::Kind::Number:
                    operand(part.text);
                    break;
                case Piece::Kind::Unknown: {
                    const SymbolWords* parameter = leadingParameter(part.text);
                    operand(parameter ? parameter->words : std::string_view(part.text));
                    break;
                }
                case Piece::Kind::Symbol:
                    if (part.text == SetOpen)
                        solutionSet(formula, i);
                    else if (const std::optional<std::size_t> close = sumClosedAt(formula, i))
                        group(formula, i, *close);
                    else
                        symbols(part.text);
                    break;
                case Piece::Kind::Fraction:
                    fraction(part);
                    if (i + 1 < formula.size() && formula[i + 1].kind == Piece::Kind::Unknown)
                        operation("vezes");
                    break;
            }
        }
    }

private:
    // Parentheses around a sum change what is heard, and are read: "x menos abre parênteses 5
    // menos alfa fecha parênteses". `open` is left at the closing one.
    void group(const Formula& formula, std::size_t& open, std::size_t close) {
        operation("abre parênteses");
        m_fractionInTerm = false;
        pieces(Formula(formula.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                       formula.begin() + static_cast<std::ptrdiff_t>(close)));
        m_speech.say("fecha parênteses");
        m_afterOperand = true;
        m_fractionInTerm = false;
        open = close;
    }

    void operand(std::string_view words) {
        m_speech.say(words);
        m_afterOperand = true;
    }
    void operation(std::string_view words) {
        m_speech.say(words);
        m_afterOperand = false;
    }

    void fraction(const Piece& part) {
        const bool division = holdsFraction(part.numerator) || holdsFraction(part.denominator);
        pieces(part.numerator);
        if (isCompound(part.numerator) || isCompound(part.denominator)) m_speech.pause();
        operation(division ? "dividido por" : "sobre");
        pieces(part.denominator);
        m_speech.pause();
        m_afterOperand = true;
        m_fractionInTerm = true;
    }

    // Symbols, names ("E₂", "D") and digits; parentheses are silent (see spoken_text.h).
    void symbols(std::string_view text) {
        while (!text.empty()) {
            if (text.front() == ' ' || text.front() == '(' || text.front() == ')') {
                text.remove_prefix(1);
            } else if (const SymbolWords* symbol = leadingSymbol(text)) {
                spokenSymbol(*symbol);
                text.remove_prefix(symbol->symbol.size());
            } else {
                std::size_t end = 1;
                while (end < text.size() && text[end] != ' ' && text[end] != '(' &&
                       text[end] != ')' && !leadingSymbol(text.substr(end)))
                    ++end;
                operand(text.substr(0, end));
                text.remove_prefix(end);
            }
        }
    }

    // A term of a sum that held a fraction ends in a pause: "1 sobre 2, vezes x, mais y".
    void spokenSymbol(const SymbolWords& symbol) {
        const bool sum = m_afterOperand && (symbol.symbol == Minus || symbol.symbol == "+");
        const bool equals = symbol.words == EqualsWords;
        if (sum || equals) {
            if (m_fractionInTerm || (equals && m_equalsSaid)) m_speech.pause();
            m_fractionInTerm = false;
            m_equalsSaid = m_equalsSaid || equals;
        }
        operation(symbol.words);
    }

    // From SetOpen at `open` to SetOfReals, where it leaves `open`.
    void solutionSet(const Formula& formula, std::size_t& open) {
        ++open;
        const std::vector<Formula> coordinates = setItems(formula, open, SetSuchThat);
        ++open;
        const std::vector<Formula> free = setItems(formula, open, SetOfReals);
        operation(coordinates.size() == 2 ? "o conjunto dos pares ordenados"
                                          : "o conjunto das ternas ordenadas");
        list(coordinates);
        m_speech.pause();
        operation("tal que");
        list(free);
        operation(free.size() == 1 ? "pertence aos reais" : "pertencem aos reais");
    }

    // "x e y", "x, y e z".
    void list(const std::vector<Formula>& items) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (k > 0 && k + 1 == items.size())
                m_speech.say("e");
            else if (k > 0)
                m_speech.pause();
            m_afterOperand = false;
            m_fractionInTerm = false;
            pieces(items[k]);
        }
    }

    Speech& m_speech;
    bool m_afterOperand = false;
    bool m_fractionInTerm = false;
    bool m_equalsSaid = false;
};

}  // namespace

std::string spokenFormula(const Formula& formula) {
    Speech speech;
    FormulaSpeaker(speech).pieces(formula);
    return speakable(std::move(speech).text());
}

}  // namespace wording
