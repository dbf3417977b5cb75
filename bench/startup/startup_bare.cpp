// The yardstick: an empty main window, started and ended the same way as the quiz's benchmark.
#include "first_paint_exit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    QuitAfterFirstPaint(window);
    window.showMaximized();
    return QApplication::exec();
}
