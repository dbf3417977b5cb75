// The yardstick: an empty main window, started and ended the same way as the quiz's benchmark.
#include <QApplication>
#include <QMainWindow>

#include "first_paint_exit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QuitAfterFirstPaint(window);
    window.showMaximized();
    return QApplication::exec();
}
