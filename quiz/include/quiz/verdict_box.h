// ShowVerdictMessage shows one verdict of a check in a modal box and returns when the student has
// closed it: titled with the application's title, no icon, the text word-wrapped at half the
// screen's width, one "OK" button that both Enter and Escape press, a fixed size, centred on the
// screen of parent. Screen readers are told of it as of Qt's message box: an alert named by the
// title, whose value is the message.
#pragma once

#include <QString>

class QWidget;

namespace quiz {

void ShowVerdictMessage(QWidget* parent, const QString& message);

}  // namespace quiz
