// Ends the application right after a window's first paint has reached the screen, so that the
// whole process, run from outside, measures the time to the first painted frame.
#pragma once

class QWidget;

void QuitAfterFirstPaint(QWidget& window);
