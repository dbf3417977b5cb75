// Quizmara: starts the application, shows Form1 maximized and runs until the window is closed.
#include <QApplication>

#include "application/application_start.h"
#include "application/font_configuration_load.h"
#include "window/application_setup.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    ui::FontConfigurationLoad fontConfiguration;
    ui::ProgramNameOnly commandLine(argc, argv);
    const auto started =
        ui::startApplication(commandLine.argc, commandLine.argv.data(), "Quizmara");
    QApplication& application = *started;
    ui::setUpApplication(application, fontConfiguration);
    ui::TForm1 Form1;
    Form1.showMaximized();
    return QApplication::exec();
}
