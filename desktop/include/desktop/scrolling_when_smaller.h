// A window's client as it is when the screen has room for it. On a screen smaller than the
// client at the current scale and font, scroll bars appear, and Tab scrolls the field or button it
// goes to into view, as does the focus given in any other way; a part larger than the view is
// brought in from its top left corner, and left where it is when some of it is in sight. Shared
// by the quiz and its companion programs, whose window is a page that mostly outgrows the screen.
#pragma once

#include <QScrollArea>

namespace desktop {

// The area takes `client` as its own.
QScrollArea* scrollingWhenSmaller(QWidget* client);

}  // namespace desktop
