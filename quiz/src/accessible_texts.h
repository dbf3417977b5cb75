// What a screen reader says for a problem's answer fields and its button; the visible texts stay
// as the design has them.
//
// A field is named by its problem number and the caption beside it ("Questão 4, Automóveis"), or,
// without a caption, by its place ("Questão 1, resposta 2", or "Questão 3, resposta" when it is the
// problem's only field). Its description is the problem's spoken question. A button is named
// "Verifica a questão N". No text here holds a character Orca names at its default punctuation
// level (":", ";", "(", ")", "-").
//
// spokenQuestion is the problem's text as a voice should read it: its lines joined by one space,
// a word hyphenated at a line's end joined again ("merca-" "do" is "mercado"), other hyphens
// between letters read as spaces, no leading "7)", which the name already says, no space grouping
// thousands ("6 600" is "6600"), a space after "R$" before its digits, no doubled spaces.
#pragma once

#include <QString>
#include <cstddef>

#include "checking/problem_set.h"

namespace quiz {

QString fieldAccessibleName(const checking::Problem& problem, std::size_t slot);
QString spokenQuestion(const checking::Problem& problem);
QString fieldAccessibleDescription(const checking::Problem& problem);
QString buttonAccessibleName(const checking::Problem& problem);

}  // namespace quiz
