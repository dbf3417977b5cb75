// The quiz's start as the program makes it, ended after Form1's first paint.
#include <QApplication>

#include "desktop/font_configuration_load.h"
#include "first_paint_exit.h"
#include "quiz/application_setup.h"
#include "quiz/form1.h"

int main(int argc, char* argv[]) {
    desktop::FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    quiz::setUpApplication(application, fontConfiguration);
    quiz::TForm1 Form1;
    QuitAfterFirstPaint(Form1);
    Form1.showMaximized();
    return QApplication::exec();
}
