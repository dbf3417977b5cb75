// A second yardstick: an empty main window that shows one line of text, so that it pays, as the
// quiz does and the empty window does not, the loading of the font database and of a font.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_paint_exit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Responda às questões abaixo")));
    QuitAfterFirstPaint(window);
    window.showMaximized();
    return QApplication::exec();
}
