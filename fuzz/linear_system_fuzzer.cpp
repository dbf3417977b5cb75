// Bivalo's and Trivalo's reading and solving, checked against statements of their own:
// - each field is read exactly when it fits a plain grammar, written as a regular expression
//   over the text's tokens, and then to the value and the notation that grammar gives (blank,
//   an integer, a decimal, a fraction); a field of more
//   characters or digits than the bounds, a zero denominator and a point that may group
//   thousands are refused by kind, and no refusal quotes a control character;
// - when every field reads, the system is solved as typed, and its kind agrees with the ranks of
//   the coefficients
//   and of the augmented matrix, computed from their minors; a unique solution satisfies
//   every equation; a general one satisfies every equation for several choices of its free
//   unknowns; the determinant is the one Leibniz's formula gives.
//
// Input: one field per line, equation by equation, each ending with its constant; up to six
// lines are a system of two equations, up to twelve one of three; missing fields are empty.
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "reader/coefficient_parser.h"
#include "solver/solve.h"
#include "test_support/minor_ranks.h"
#include "test_support/system_fields.h"

namespace {

using reader::CoefficientError;
using reader::ParseError;
using solver::Matrix;

// A token is a run of spaces ('s') or of digits ('d'), or one sign, separator ('p'), bar or
// other byte ('x').
struct Token {
    char kind;
    std::string_view text;
};

struct Spelling {
    std::string_view bytes;
    char kind;
};

constexpr auto Spellings = std::to_array<Spelling>({
    {" ", 's'},
    {"\t", 's'},
    {"\xC2\xA0", 's'},
    {"\xE2\x80\xAF", 's'},
    {"\xE2\x80\x89", 's'},
    {"+", '+'},
    {"-", '-'},
    {"\xE2\x88\x92", '-'},
    {",", 'p'},
    {".", 'p'},
    {"/", '/'},
});

std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Token token{'x', text.substr(pos, 1)};
        if (text[pos] >= '0' && text[pos] <= '9') token.kind = 'd';
        for (const Spelling& spelling : Spellings) {
            if (text.substr(pos).starts_with(spelling.bytes))
                token = {spelling.kind, text.substr(pos, spelling.bytes.size())};
        }
        const bool run = token.kind == 's' || token.kind == 'd';
        if (run && !tokens.empty() && tokens.back().kind == token.kind) {
            tokens.back().text = {tokens.back().text.data(),
                                  tokens.back().text.size() + token.text.size()};
        } else {
            tokens.push_back(token);
        }
        pos += token.text.size();
    }
    return tokens;
}

// Tokens stand for themselves, so the expression stays short however long the text is.
const std::regex grammar("s?(?:([+-])s?)?((?=p?d)d?p?d?)(?:s?/s?((?=p?d)d?p?d?))?s?");

struct Number {
    mpq_class value;
    bool mayGroupThousands;
};

Number numberOf(const std::vector<Token>& tokens, std::size_t first, std::size_t count) {
    std::string digits;
    std::size_t decimals = 0;
    bool afterSeparator = false;
    for (std::size_t i = first; i < first + count; ++i) {
        if (tokens[i].kind == 'p') afterSeparator = true;
        if (tokens[i].kind != 'd') continue;
        digits += tokens[i].text;
        if (afterSeparator) decimals = tokens[i].text.size();
    }
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals);
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    const bool grouped = count == 3 && tokens[first].text.size() <= 3 &&
                         tokens[first].text.front() != '0' && tokens[first + 1].text == "." &&
                         tokens[first + 2].text.size() == 3;
    return {value, grouped};
}

enum class Expected { Value, Malformed, TooLong, TooManyDigits, ZeroDenominator, AmbiguousPoint };

struct Expectation {
    Expected kind;
    mpq_class value;
    solver::Notation notation = solver::Notation::Blank;
};

Expectation expectationFor(std::string_view text) {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 || static_cast<unsigned char>(c) > 0xBF;
    });
    if (static_cast<std::size_t>(characters) > reader::MaxCoefficientLength)
        return {Expected::TooLong, 0};
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (static_cast<std::size_t>(digits) > reader::MaxCoefficientDigits)
        return {Expected::TooManyDigits, 0};
    const std::vector<Token> tokens = tokensOf(text);
    std::string kinds;
    for (const Token& token : tokens) kinds += token.kind;
    if (kinds.empty() || kinds == "s") return {Expected::Value, 0};
    std::smatch match;
    if (!std::regex_match(kinds, match, grammar)) return {Expected::Malformed, 0};
    const auto position = [&match](std::size_t group) {
        return static_cast<std::size_t>(match.position(group));
    };
    const auto length = [&match](std::size_t group) {
        return static_cast<std::size_t>(match.length(group));
    };
    const Number numerator = numberOf(tokens, position(2), length(2));
    Number denominator{1, false};
    if (match[3].matched) {
        denominator = numberOf(tokens, position(3), length(3));
        if (denominator.value == 0) return {Expected::ZeroDenominator, 0};
    }
    if (numerator.mayGroupThousands || denominator.mayGroupThousands)
        return {Expected::AmbiguousPoint, 0};
    const mpq_class value = numerator.value / denominator.value;
    const solver::Notation notation = match[3].matched ? solver::Notation::Fraction
                                      : match.str(2).find('p') != std::string::npos
                                          ? solver::Notation::Decimal
                                          : solver::Notation::Integer;
    return {Expected::Value, match[1].matched && match.str(1) == "-" ? mpq_class(-value) : value,
            notation};
}

constexpr std::array<std::pair<Expected, ParseError>, 4> RefusalKinds{{
    {Expected::TooLong, ParseError::TooLong},
    {Expected::TooManyDigits, ParseError::TooManyDigits},
    {Expected::ZeroDenominator, ParseError::ZeroDenominator},
    {Expected::AmbiguousPoint, ParseError::AmbiguousPoint},
}};

// No byte that starts no UTF-8 character, no control character, no line separator.
bool showsAsOneLine(std::string_view reason) {
    constexpr std::array<std::string_view, 2> Separators{"\xE2\x80\xA8", "\xE2\x80\xA9"};
    for (std::size_t i = 0; i < reason.size(); ++i) {
        const auto byte = static_cast<unsigned char>(reason[i]);
        if (byte < 0x20 || byte == 0x7F || byte == 0xC0 || byte == 0xC1 || byte >= 0xF5)
            return false;
        if (byte == 0xC2 && i + 1 < reason.size() &&
            static_cast<unsigned char>(reason[i + 1]) < 0xA0)
            return false;
        for (std::string_view separator : Separators) {
            if (reason.substr(i).starts_with(separator)) return false;
        }
    }
    return true;
}

std::optional<reader::Coefficient> checkField(std::string_view text, std::string_view input) {
    const Expectation expected = expectationFor(text);
    const reader::CoefficientReading reading = reader::parseCoefficient(text);
    if (const auto* read = std::get_if<reader::Coefficient>(&reading)) {
        require(expected.kind == Expected::Value, "a field is read only when the grammar reads it",
                input);
        require(read->value == expected.value, "a field reads as the grammar's value", input);
        require(read->notation == expected.notation, "a field reads as written", input);
        return *read;
    }
    const CoefficientError& error = std::get<CoefficientError>(reading);
    require(expected.kind != Expected::Value, "a field the grammar reads is read", input);
    // A malformed text may show a zero denominator before what makes it malformed.
    for (const auto& [expectedKind, kind] : RefusalKinds) {
        if (expected.kind == expectedKind)
            require(error.kind == kind, "a refusal of its own kind", input);
        else if (kind != ParseError::ZeroDenominator)
            require(error.kind != kind, "no refusal of another's kind", input);
    }
    require(!error.reason.empty() && error.reason.back() == '.' && showsAsOneLine(error.reason),
            "a refusal is one sentence or two, shown on one line", input);
    return std::nullopt;
}

void checkSolution(const solver::TypedSystem& typed, std::string_view input) {
    const Matrix& system = typed.values;
    const std::size_t n = system.size();
    const solver::Solution solution = solver::solveSystem(typed);
    std::vector<std::size_t> all(n);
    std::iota(all.begin(), all.end(), 0);
    require(solution.determinant == test_support::minor(system, all, all),
            "D is Leibniz's determinant", input);
    const std::size_t coefficientRank = test_support::rank(system, n);
    const std::size_t augmentedRank = test_support::rank(system, n + 1);
    switch (solution.kind) {
        case solver::SolutionKind::Unique:
            require(coefficientRank == n,
                    "one solution exactly when the coefficients have full rank", input);
            require(solution.values.size() == n &&
                        test_support::satisfiesEvery(system, solution.values),
                    "the solution satisfies every equation", input);
            return;
        case solver::SolutionKind::None:
            require(coefficientRank < augmentedRank,
                    "no solution exactly when the constants raise the rank", input);
            return;
        case solver::SolutionKind::Infinite:
            break;
    }
    require(coefficientRank == augmentedRank && coefficientRank < n,
            "infinitely many exactly when the ranks agree below the number of unknowns", input);
    const auto& general = solution.general;
    require(general.size() == n, "the general solution has every unknown", input);
    const auto free = static_cast<std::size_t>(std::count_if(
        general.begin(), general.end(), [](const auto& unknown) { return unknown.free; }));
    require(free == n - coefficientRank, "as many free unknowns as the rank leaves", input);
    const std::array<std::array<mpq_class, 3>, 3> choices{{
        {0, 0, 0},
        {1, 1, 1},
        {mpq_class(-7, 3), 5, mpq_class(2, 11)},
    }};
    for (const auto& choice : choices) {
        std::vector<mpq_class> values(n);
        for (std::size_t column = 0; column < n; ++column) {
            if (general[column].free) values[column] = choice[column];
        }
        for (std::size_t column = 0; column < n; ++column) {
            if (general[column].free) continue;
            require(general[column].coefficients.size() == n,
                    "a dependent unknown has a coefficient for each unknown", input);
            values[column] = general[column].constant;
            for (std::size_t j = 0; j < n; ++j) {
                require(general[j].free || general[column].coefficients[j] == 0,
                        "a dependent unknown depends on free unknowns only", input);
                values[column] += general[column].coefficients[j] * values[j];
            }
        }
        require(test_support::satisfiesEvery(system, values),
                "the general solution satisfies every equation for any free values", input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<test_support::SystemFields> split = test_support::systemFields(input);
    if (!split) return -1;  // not a system; kept out of the corpus
    const std::vector<std::string_view>& fields = split->texts;
    const std::size_t n = split->unknowns;

    solver::TypedSystem system{Matrix(n, solver::Row(n + 1)),
                               solver::NotationMatrix(n, std::vector<solver::Notation>(n + 1))};
    bool allRead = true;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const std::optional<reader::Coefficient> read = checkField(fields[field], input);
        if (read) {
            system.values[field / (n + 1)][field % (n + 1)] = read->value;
            system.notation[field / (n + 1)][field % (n + 1)] = read->notation;
        }
        allRead = allRead && read.has_value();
    }
    if (allRead) checkSolution(system, input);
    return 0;
}
