// Quizmara: starts the application, shows Form1 maximized and runs until the window is closed.
#include <QApplication>

#include "desktop/application_start.h"
#include "desktop/font_configuration_load.h"
#include "quiz/application_setup.h"
#include "quiz/form1.h"

int main(int argc, char* argv[]) {
    desktop::FontConfigurationLoad fontConfiguration;
    quiz::ProgramNameOnly commandLine(argc, argv);
    const auto started =
        desktop::startApplication(commandLine.argc, commandLine.argv.data(), "Quizmara");
    QApplication& application = *started;
    quiz::setUpApplication(application, fontConfiguration);
    quiz::TForm1 Form1;
    Form1.showMaximized();
    return QApplication::exec();
}
