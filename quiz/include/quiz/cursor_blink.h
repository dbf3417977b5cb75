// The text cursor blinks while the student works and holds still once the keyboard and mouse
// have rested for a while, as desktops commonly do, so that an idle window leaves the processor
// idle too: each blink wakes the program and repaints the cursor.
#pragma once

#include <chrono>

class QApplication;

namespace quiz {

inline constexpr std::chrono::milliseconds CursorBlinkStopsAfter{10'000};

// Lives as long as `application`, whose child it becomes.
void pauseCursorBlinkWhenIdle(QApplication& application);

}  // namespace quiz
