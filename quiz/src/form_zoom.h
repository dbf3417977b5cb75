// The student's zoom of the quiz: the steps it goes through, the keys and the wheel's notches that
// step it, and the fonts of the boxes a zoomed window opens, grown as the window's are.
#pragma once

#include <QFont>
#include <array>

class QWidget;

namespace quiz {

class TForm1;

// In percent of the design. A quarter at a time up to twice the design, each step adding two or
// three pixels to the 11-pixel text; by halves beyond, so that the largest is two presses away.
inline constexpr auto ZoomSteps = std::to_array({100, 125, 150, 175, 200, 250, 300});

// The step `steps` away from `percent` (negative: smaller), held within the steps.
int zoomStep(int percent, int steps);

// `font` grown by `factor`, to the whole pixel below when it is sized in pixels, so that a text
// never outgrows the room the design's places give it at that zoom.
QFont zoomedFont(QFont font, qreal factor);

// The zoom of the quiz's window that `widget` is, or is in: 1 where there is none.
qreal zoomFactorOf(const QWidget* widget);

// `box` and every widget in it take their fonts grown by `factor`; nothing changes at 1.
void zoomFonts(QWidget& box, qreal factor);

// Ctrl with plus (or "=", or the keypad's), minus and 0 step the zoom of `form`.
void addZoomKeys(TForm1& form);

// Wheels and touchpads turn in parts of a notch, and the zoom steps a step a notch: the whole
// notches in the angle `turned` (in eighths of a degree), taken out of it.
int takeWholeNotches(int& turned);

}  // namespace quiz
