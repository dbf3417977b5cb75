// ShowVerdictMessage shows one verdict of a check in a modal box and returns when the student has
// closed it: titled with the application's title, no icon, the text word-wrapped at half the
// screen's width, one "OK" button that both Enter and Escape press, a fixed size, centred on the
// screen of parent.
#pragma once

#include <QString>

class QWidget;

namespace ui {

void ShowVerdictMessage(QWidget* parent, const QString& message);

}  // namespace ui
