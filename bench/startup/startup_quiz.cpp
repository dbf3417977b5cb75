// The quiz's start as the program makes it, ended after Form1's first paint.
#include <QApplication>

#include "application/font_configuration_load.h"
#include "first_paint_exit.h"
#include "window/application_setup.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    ui::FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    ui::setUpApplication(application, fontConfiguration);
    ui::TForm1 Form1;
    QuitAfterFirstPaint(Form1);
    Form1.showMaximized();
    return QApplication::exec();
}
