/*
 * Reads a text with a letter by cutting it into signed terms and adding them up as constant and
 * slope. parseParametricCoefficient first gives the whole text to parseCoefficient and keeps that
 * answer when the text reads, has no letter or breaks a size limit. Otherwise termsOf cuts it, and
 * termOf sorts each term into a plain number or a letter with its factors; both get their numbers
 * from parseCoefficient, so the rules for numbers live in one place. The first refused term ends
 * the reading. letterConflicts works afterwards, on fields already read.
 */
#include "reader/parametric_coefficient.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

namespace reader {
namespace {

constexpr std::string_view MinusSign = "\xE2\x88\x92";
// Must match the spaces among the Spellings of coefficient_parser.cpp: one known only there would
// not be trimmed here, and a letter followed by it would be refused as misplaced.
constexpr auto Spaces =
    std::to_array<std::string_view>({" ", "\t", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"});
// What may stand between a number and the letter: "2·k", "2*k".
constexpr auto Times = std::to_array<std::string_view>({"*", "\xC2\xB7"});
// What follows a letter raised to a power.
constexpr auto Powers = std::to_array<std::string_view>({"^", "\xC2\xB2", "\xC2\xB3"});

// ASCII letters only. A text such as "2ç" has none and keeps the error of parseCoefficient; "K" is
// a letter but no parameter, and is refused as unknown.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isParameter(char c) {
    return ParameterLetters.find(c) != std::string_view::npos;
}

std::size_t spellingAt(std::string_view text, std::size_t pos,
                       std::span<const std::string_view> spellings) {
    for (std::string_view spelling : spellings) {
        if (text.substr(pos).starts_with(spelling)) return spelling.size();
    }
    return 0;
}

std::string_view trimmed(std::string_view text) {
    // Repeats until a pass removes nothing, as spaces of different kinds can mix: with a tab and
    // then a space before "k", the first pass takes the tab and the second the space.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::string_view space : Spaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                changed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                changed = true;
            }
        }
    }
    return text;
}

std::string quoted(char letter) {
    std::string text(3, '"');
    text[1] = letter;
    return text;
}

CoefficientError unknownLetter(char letter) {
    return {ParseError::UnknownLetter,
            "A letra " + quoted(letter) +
                " não pode ser o parâmetro. Use uma só destas letras: k, m, a, p ou t."};
}

CoefficientError secondLetter(char first, char second) {
    return {ParseError::SecondLetter,
            "O campo tem duas letras, " + quoted(first) + " e " + quoted(second) +
                ". O parâmetro é uma só letra, a mesma em todo o sistema."};
}

CoefficientError powerOfLetter(char letter) {
    return {ParseError::PowerOfLetter,
            "O campo tem uma potência de " + quoted(letter) +
                ". O parâmetro só pode aparecer no primeiro grau, como em 2" + letter + " − 1."};
}

CoefficientError productOfLetters(char first, char second) {
    return {ParseError::ProductOfLetters,
            "O campo multiplica as letras " + quoted(first) + " e " + quoted(second) +
                ". O parâmetro é uma só letra, no primeiro grau, como em 2" + first + " − 1."};
}

CoefficientError misplacedLetter(char letter) {
    return {ParseError::MisplacedLetter, "Depois da letra " + quoted(letter) +
                                             " só pode vir um denominador, como em " + letter +
                                             "/3, ou um sinal e outro termo."};
}

// Where a term starts: at a sign that is neither the first thing typed nor right after a bar
// ("3/−4" is one term, refused as parseCoefficient refuses it).
std::vector<std::string_view> termsOf(std::string_view text) {
    std::vector<std::string_view> terms;
    std::size_t start = 0;
    bool seenAny = false;
    // The last character that is no space, with every sign stored as '-'. Spaces leave it alone,
    // so "3/ −4" is still one term.
    char previous = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t space = spellingAt(text, pos, Spaces);
        if (space != 0) {
            pos += space;
            continue;
        }
        const std::size_t sign = text[pos] == '+' || text[pos] == '-'      ? 1
                                 : text.substr(pos).starts_with(MinusSign) ? MinusSign.size()
                                                                           : 0;
        // A sign right after a sign stays in its term too: "k − −3" gives "k " and "− −3", and
        // parseCoefficient refuses the second for its misplaced sign.
        if (sign != 0 && seenAny && previous != '/' && previous != '+' && previous != '-') {
            terms.push_back(text.substr(start, pos - start));
            start = pos;
        }
        seenAny = true;
        previous = sign != 0 ? '-' : text[pos];
        pos += sign != 0 ? sign : 1;
    }
    terms.push_back(text.substr(start));
    return terms;
}

// The sign of a term, and what follows it.
std::pair<std::string_view, std::string_view> signAndBody(std::string_view term) {
    // Takes one sign only: "− 2k" gives "−" and "2k". A second sign stays in the body and is
    // refused when the number is read. Both results are views into the caller's text.
    term = trimmed(term);
    std::size_t sign = 0;
    if (term.starts_with('+') || term.starts_with('-')) sign = 1;
    if (term.starts_with(MinusSign)) sign = MinusSign.size();
    return {term.substr(0, sign), trimmed(term.substr(sign))};
}

struct Term {
    mpq_class value;
    std::optional<char> letter;
    solver::Notation notation = solver::Notation::Integer;
};

using TermReading = std::variant<Term, CoefficientError>;

TermReading numberTerm(std::string_view text) {
    CoefficientReading reading = parseCoefficient(text);
    if (auto* error = std::get_if<CoefficientError>(&reading)) return std::move(*error);
    auto& read = std::get<Coefficient>(reading);
    return Term{std::move(read.value), std::nullopt, read.notation};
}

TermReading letterTerm(std::string_view sign, std::string_view body, std::size_t at) {
    const char letter = body[at];
    std::string_view before = trimmed(body.substr(0, at));
    for (std::string_view times : Times) {
        if (before.ends_with(times))
            before = trimmed(before.substr(0, before.size() - times.size()));
    }
    std::string_view after = trimmed(body.substr(at + 1));
    // "k²" holds a single letter, so the count of letters in termOf cannot reveal this power.
    if (spellingAt(after, 0, Powers) != 0) return powerOfLetter(letter);
    Term term{1, letter, solver::Notation::Integer};
    // A bare "k" keeps the factor 1 set above. In "1/2k" the whole "1/2" stands before the letter,
    // so it means half of k, not 1/(2k).
    if (!before.empty() || !sign.empty()) {
        // "−k" is −1·k.
        std::string number(sign);
        // The sign goes in with the number, so that parseCoefficient applies it: "− 3k" is read as
        // "−3", and "−k" as "−1".
        number.append(before.empty() ? std::string_view("1") : before);
        TermReading read = numberTerm(number);
        if (std::holds_alternative<CoefficientError>(read)) return read;
        term.value = std::get<Term>(read).value;
        if (!before.empty()) term.notation = std::get<Term>(read).notation;
    }
    if (after.empty()) return term;
    if (!after.starts_with('/')) return misplacedLetter(letter);
    // A 1 in front makes the bar and denominator a fraction that parseCoefficient can read, errors
    // included: "k/0" fails as a zero denominator. For "−k/2" it reads 1/2, and the product below
    // is −1 · 1/2 = −1/2.
    std::string one("1");
    one.append(after);
    TermReading denominator = numberTerm(one);
    if (std::holds_alternative<CoefficientError>(denominator)) return denominator;
    term.value *= std::get<Term>(denominator).value;
    // A factor typed as a decimal keeps that notation through a bar: "2,5k/3" has the value 5/6
    // and stays Decimal.
    if (term.notation != solver::Notation::Decimal)
        term.notation = std::get<Term>(denominator).notation == solver::Notation::Decimal
                            ? solver::Notation::Decimal
                            : solver::Notation::Fraction;
    return term;
}

TermReading termOf(std::string_view text) {
    const auto [sign, body] = signAndBody(text);
    std::vector<std::size_t> letters;
    for (std::size_t pos = 0; pos < body.size(); ++pos) {
        if (isLetter(body[pos])) letters.push_back(pos);
    }
    if (letters.empty()) return numberTerm(trimmed(text));
    // Every letter is checked before they are counted, so "kx" is refused for its x and not as a
    // product.
    for (const std::size_t pos : letters) {
        if (!isParameter(body[pos])) return unknownLetter(body[pos]);
    }
    if (letters.size() > 1) {
        const char first = body[letters[0]];
        const char second = body[letters[1]];
        return first == second ? powerOfLetter(first) : productOfLetters(first, second);
    }
    return letterTerm(sign, body, letters.front());
}

// Decimal outranks Fraction, and Fraction outranks Integer, so the order of the terms does not
// matter: "k/2 + 2,5" is Decimal.
solver::Notation combined(solver::Notation a, solver::Notation b) {
    if (a == solver::Notation::Decimal || b == solver::Notation::Decimal)
        return solver::Notation::Decimal;
    if (a == solver::Notation::Fraction || b == solver::Notation::Fraction)
        return solver::Notation::Fraction;
    return solver::Notation::Integer;
}

bool hasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isLetter);
}

// These limits hold for the field as a whole. Each term alone could fall under them, so cutting
// the text after such a refusal would let it in.
bool refusedWhole(ParseError kind) {
    return kind == ParseError::TooLong || kind == ParseError::TooManyDigits;
}

}  // namespace

ParametricReading parseParametricCoefficient(std::string_view text) {
    CoefficientReading plain = parseCoefficient(text);
    if (auto* read = std::get_if<Coefficient>(&plain))
        return ParametricCoefficient{std::move(read->value), 0, std::nullopt, read->notation};
    auto& error = std::get<CoefficientError>(plain);
    if (refusedWhole(error.kind) || !hasLetter(text)) return std::move(error);
    ParametricCoefficient coefficient{0, 0, std::nullopt, solver::Notation::Integer};
    for (std::string_view typed : termsOf(text)) {
        TermReading reading = termOf(typed);
        if (auto* refused = std::get_if<CoefficientError>(&reading)) return std::move(*refused);
        const Term& term = std::get<Term>(reading);
        if (term.letter && coefficient.letter && *term.letter != *coefficient.letter)
            return secondLetter(*coefficient.letter, *term.letter);
        if (term.letter) {
            // Terms with the letter add up, so "k + 2k" has slope 3. "k − k" has slope 0 but keeps
            // its letter, and so still counts in letterConflicts.
            coefficient.letter = term.letter;
            coefficient.slope += term.value;
        } else {
            coefficient.constant += term.value;
        }
        coefficient.notation = combined(coefficient.notation, term.notation);
    }
    return coefficient;
}

std::vector<LetterConflict> letterConflicts(const std::vector<ParametricCoefficient>& fields) {
    std::vector<LetterConflict> conflicts;
    std::optional<char> system;
    // For fields with the letters none, k, m, k, p this refuses fields 2 and 4: positions start at
    // 0 and include fields without a letter.
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const std::optional<char>& letter = fields[field].letter;
        if (!letter) continue;
        if (!system) system = letter;
        if (*letter == *system) continue;
        conflicts.push_back(
            {field,
             {ParseError::AnotherFieldLetter,
              "Este campo usa a letra " + quoted(*letter) + ", e outro campo usa " +
                  quoted(*system) + ". O parâmetro é uma só letra, a mesma em todo o sistema."}});
    }
    return conflicts;
}

}  // namespace reader
