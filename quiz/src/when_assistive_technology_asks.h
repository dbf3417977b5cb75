// Work that only assistive technology needs, done when it first comes rather than at start: when
// the platform's accessibility becomes active, as it does before a screen reader or any other
// client can ask the program anything; at once if it is active already. The toolkit itself asks
// for accessible interfaces as widgets are shown, active or not, so that asking is no sign of a
// client. A start without one never does the work.
#pragma once

#include <QObject>
#include <functional>

namespace quiz {

// `work` runs once, unless `owner` is gone by then.
void whenAssistiveTechnologyAsks(QObject& owner, std::function<void()> work);

}  // namespace quiz
