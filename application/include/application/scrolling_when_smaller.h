// A window's client as it is when the screen has room for it. On a screen smaller than the
// client at the current scale and font, scroll bars appear, and Tab scrolls the field or button it
// goes to into view, as does the focus given in any other way. Shared by the quiz and its
// companion programs.
#pragma once

#include <QScrollArea>

namespace ui {

// The area takes `client` as its own.
QScrollArea* scrollingWhenSmaller(QWidget* client);

}  // namespace ui
