// Ends the application right after a window's first paint has reached the screen. At that moment
// it reports, for the benchmark's runner, the time since the runner started the program, the CPU
// time and the peak resident memory so far; under callgrind it dumps the instruction counts, so
// the first frame and the whole process can be told apart.
#pragma once

class QWidget;

void QuitAfterFirstPaint(QWidget& window);
