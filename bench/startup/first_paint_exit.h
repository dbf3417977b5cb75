// Right after a window's first paint has been flushed to the display, reports to the benchmark's
// runner the time since it started the program, the CPU time and the peak resident memory so far,
// and ends the application. Under callgrind it dumps the instruction counts at that moment too, so
// that the first frame and the whole process can be told apart.
#pragma once

class QWidget;

void QuitAfterFirstPaint(QWidget& window);
