// The quiz's one display of the errors a check raises.
//
// runShowingErrors runs an event handler to its end. An AnswerError that leaves the handler is
// shown by ShowErrorBox and goes no further, so the event loop carries on. It is the single place
// where errors are caught: handlers let them pass. The catch sits between Qt's signal dispatch and
// the handler because Qt Widgets is built without exception support; an exception unwinding its
// frames would skip their clean-up.
//
// ShowErrorBox shows the error's message in the standard modal message box with the critical
// icon and one OK button, titled with the application's title. errorBoxText is the text it shows:
// the message with a full stop appended when its last byte sorts after '.', and, when it is longer
// than 200 UTF-16 units, only its first and last 100 with an ellipsis between them.
// errorSpokenText is what screen readers are given for it instead, in Portuguese: the field it
// came from, named as the field is, and the reason ("Questão 6, Notas de R$ 10,00. O texto 6S não
// é um número inteiro.", "... O campo está vazio.", "... O número é grande demais."), the quoted
// text shortened as on screen.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "checking/answer_conversion.h"

class QWidget;

namespace quiz {

void runShowingErrors(QWidget* parent, const std::function<void()>& handler);

void ShowErrorBox(QWidget* parent, const checking::AnswerError& error);

QString errorBoxText(std::string_view message);
QString errorSpokenText(const checking::AnswerError& error);

}  // namespace quiz
