#include "companions/linear/cramer.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "companions/linear/equation_text.h"
#include "companions/linear/number_text.h"

namespace linear {
namespace {

// One term of a determinant: row i contributes its entry in column columns[i].
struct SignedProduct {
    bool negative;
    std::array<std::size_t, 3> columns;
};

constexpr std::array<SignedProduct, 2> TwoByTwo{{
    {false, {0, 1, 0}},
    {true, {1, 0, 0}},
}};

// Sarrus: the three diagonals down to the right, then the three down to the left.
constexpr std::array<SignedProduct, 6> ThreeByThree{{
    {false, {0, 1, 2}},
    {false, {1, 2, 0}},
    {false, {2, 0, 1}},
    {true, {2, 1, 0}},
    {true, {0, 2, 1}},
    {true, {1, 0, 2}},
}};

std::span<const SignedProduct> productsOf(const Matrix& square) {
    if (square.size() == 2) return TwoByTwo;
    return ThreeByThree;
}

mpq_class productValue(const Matrix& square, const SignedProduct& product) {
    mpq_class value = 1;
    for (std::size_t row = 0; row < square.size(); ++row)
        value *= square[row][product.columns[row]];
    return product.negative ? mpq_class(-value) : value;
}

std::string productFactors(const Matrix& square, const SignedProduct& product) {
    std::string text;
    for (std::size_t row = 0; row < square.size(); ++row)
        text += (row == 0 ? "" : "·") + factorText(square[row][product.columns[row]]);
    return text;
}

// A zero product keeps the sign it has in the formula.
std::string signedTerm(const mpq_class& value, bool negative, bool first) {
    if (first) return fractionText(value);
    return (value < 0 || (value == 0 && negative) ? " - " : " + ") + fractionText(abs(value));
}

Step determinantStep(std::string explanation, const std::string& name, const Matrix& square) {
    Step step{std::move(explanation), determinantLines(name, square)};
    std::string products = name + " =";
    std::string values = std::string(name.size(), ' ') + " = ";
    bool first = true;
    for (const SignedProduct& product : productsOf(square)) {
        products += (product.negative ? " - "
                     : first          ? " "
                                      : " + ") +
                    productFactors(square, product);
        values += signedTerm(productValue(square, product), product.negative, first);
        first = false;
    }
    step.lines.push_back(products);
    step.lines.push_back(values + " = " + fractionText(determinant(square)));
    return step;
}

Matrix coefficients(const Matrix& augmented) {
    Matrix square;
    for (const Row& equation : augmented) square.emplace_back(equation.begin(), equation.end() - 1);
    return square;
}

Matrix withConstants(const Matrix& augmented, std::size_t column) {
    Matrix square = coefficients(augmented);
    for (std::size_t row = 0; row < square.size(); ++row)
        square[row][column] = augmented[row].back();
    return square;
}

std::string quotientText(const std::string& name, const mpq_class& numerator,
                         const mpq_class& denominator) {
    const std::string top =
        numerator.get_den() == 1 ? fractionText(numerator) : factorText(numerator);
    return name + " = D" + name + "/D = " + top + "/" + factorText(denominator) + " = " +
           fractionText(numerator / denominator);
}

}  // namespace

mpq_class determinant(const Matrix& square) {
    mpq_class sum = 0;
    for (const SignedProduct& product : productsOf(square)) sum += productValue(square, product);
    return sum;
}

CramerRule cramerRule(const Matrix& augmented) {
    const Matrix square = coefficients(augmented);
    const mpq_class d = determinant(square);
    CramerRule rule{d, {}};
    std::vector<Step>& steps = rule.steps;
    steps.push_back(determinantStep(
        square.size() == 3
            ? "Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:"
            : "Calcule D, o determinante dos coeficientes das incógnitas:",
        "D", square));
    if (d == 0) {
        steps.push_back(
            {"Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.", {}});
        return rule;
    }
    Step quotients{"Divida cada determinante por D:", {}};
    for (std::size_t column = 0; column < square.size(); ++column) {
        const std::string unknown(UnknownNames[column]);
        const Matrix replaced = withConstants(augmented, column);
        steps.push_back(determinantStep("Calcule D" + unknown +
                                            ", o determinante com a coluna de " + unknown +
                                            " trocada pelos termos independentes:",
                                        "D" + unknown, replaced));
        quotients.lines.push_back(quotientText(unknown, determinant(replaced), d));
    }
    steps.push_back(quotients);
    return rule;
}

}  // namespace linear
