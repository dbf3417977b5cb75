// The peer: the quiz's form written the conventional way, as Qt Designer's form1.ui compiled by
// uic, with the quiz's title, icon, style, fonts and geometry, ended after its first paint. A .ui
// file knows fonts in points only, so the design's pixel sizes are set in code, from the design's
// constants.
#include <QApplication>
#include <QMainWindow>
#include <QStyleFactory>

#include "first_paint_exit.h"
#include "quiz/form1_design.h"
#include "ui_form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Quizmara"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/%1/quizmara.png").arg(size), QSize(size, size));
    }
    application.setWindowIcon(icon);
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QMainWindow window;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(quiz::DesignFontPixelSize);
    window.setFont(font);
    Ui::Form1 form;
    form.setupUi(&window);
    font.setPixelSize(quiz::HeadingFontPixelSize);
    form.Label23->setFont(font);

    QuitAfterFirstPaint(window);
    window.showMaximized();
    return QApplication::exec();
}
