// The text cursor blinks while the student works and holds still once the keyboard and mouse
// have rested for a while, as desktops commonly do. A field redraws its whole text at each blink,
// so an idle window with a long text in the focused field would otherwise keep a processor busy.
#pragma once

#include <chrono>

class QApplication;

namespace ui {

inline constexpr std::chrono::milliseconds CursorBlinkStopsAfter{10'000};

// Lives as long as `application`, whose child it becomes.
void PauseCursorBlinkWhenIdle(QApplication& application);

}  // namespace ui
