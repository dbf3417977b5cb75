// ShowVerdictMessage shows one verdict of a check in a modal box and returns when the student has
// closed it: titled with the application's title, no icon, the text word-wrapped at half the
// screen's width, one "OK" button that both Enter and Escape press, a fixed size, centred on the
// screen of parent. Screen readers are told of it as of Qt's message box: an alert named by the
// title, whose value is the message.
//
// AwaitActiveAgain returns once window, which a box has just left, is the active window again, or
// after a second at most; at once when no screen reader listens. Another box opened before would
// reach a screen reader while it still hears of the first one's deactivation, and Orca 43 then says
// only the new box's button.
#pragma once

#include <QString>

class QWidget;

namespace quiz {

void ShowVerdictMessage(QWidget* parent, const QString& message);
void AwaitActiveAgain(QWidget& window);

}  // namespace quiz
