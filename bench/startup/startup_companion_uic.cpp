// The companion's peer: its window written the conventional way, as a Qt Designer form compiled
// by uic (COMPANION_UI_HEADER), with the program's title, icon and window size, ended after its
// first paint.
#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "first_paint_exit.h"
#include COMPANION_UI_HEADER

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    QWidget window;
    Ui::CompanionForm form;
    form.setupUi(&window);
    QApplication::setApplicationName(window.windowTitle());
    QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
