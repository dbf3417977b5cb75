// What a screen reader says for a problem's answer fields and its button; the visible texts stay
// as the design has them.
//
// A field is named by its problem number and the caption beside it ("Questão 4: Automóveis"), or,
// without a caption, by its place ("Questão 1: resposta 2", or "Questão 3: resposta" when it is the
// problem's only field). Its description is the problem's text, one label per line. A button is
// named "Verifica a questão N".
#pragma once

#include <QString>
#include <cstddef>

#include "checking/problem_set.h"

namespace quiz {

QString fieldAccessibleName(const checking::Problem& problem, std::size_t slot);
QString fieldAccessibleDescription(const checking::Problem& problem);
QString buttonAccessibleName(const checking::Problem& problem);

}  // namespace quiz
