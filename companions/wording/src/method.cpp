/*
 * Keeps the solution methods in one table and answers from it which methods suit a system, what
 * each is called and which key stands for it. Lookups run both ways, from method to name or key
 * and from key back to method.
 */
#include "wording/method.h"

#include <algorithm>
#include <array>

namespace wording {
namespace {

struct MethodRow {
    Method method;
    std::string_view name;
    std::string_view key;
    bool twoUnknownsOnly;  // the methods of grades 8 and 9, for two equations
};

// The order of the rows is the order in which methodsFor offers them. Keys must be unique, since a
// search by key stops at the first match.
constexpr auto Methods = std::to_array<MethodRow>({
    {Method::Elimination, "Escalonamento", "escalonamento", false},
    {Method::StepByStepElimination, "Escalonamento passo a passo", "escalonamento-passo-a-passo",
     false},
    {Method::AugmentedMatrix, "Matriz aumentada", "matriz-aumentada", false},
    {Method::Substitution, "Substituição", "substituicao", true},
    {Method::Addition, "Adição", "adicao", true},
    {Method::Cramer, "Regra de Cramer", "cramer", false},
    {Method::All, "Todos", "todos", false},
});

const MethodRow& rowOf(Method method) {
    // The result is dereferenced without a test for the end, so each Method value needs a row.
    return *std::find_if(Methods.begin(), Methods.end(),
                         [method](const MethodRow& row) { return row.method == method; });
}

}  // namespace

std::vector<Method> methodsFor(std::size_t unknowns) {
    std::vector<Method> methods;
    // For three unknowns, Substituição and Adição drop out and the rest keep their order.
    for (const MethodRow& row : Methods)
        if (unknowns == 2 || !row.twoUnknownsOnly) methods.push_back(row.method);
    return methods;
}

std::string_view methodName(Method method) {
    return rowOf(method).name;
}

std::string_view methodKey(Method method) {
    return rowOf(method).key;
}

std::optional<Method> methodOfKey(std::string_view key) {
    const auto found = std::find_if(Methods.begin(), Methods.end(),
                                    [key](const MethodRow& row) { return row.key == key; });
    // The match is exact, so a key in other case or with accents gives no method.
    if (found == Methods.end()) return std::nullopt;
    return found->method;
}

}  // namespace wording
