// Quizmara: starts the application, shows Form1 maximized and runs until the window is closed.
#include <QApplication>
#include <cstdio>

#include "window/application_setup.h"
#include "window/form1.h"
#include "window/platform.h"

int main(int argc, char* argv[]) {
    // Without a display server Qt would abort with a message about its platform plugins.
    if (!ui::HasGraphicalDesktop()) {
        std::fputs(
            "O Quizmara precisa de uma área de trabalho gráfica, e nenhuma foi encontrada "
            "(DISPLAY e WAYLAND_DISPLAY estão vazias).\n",
            stderr);
        return 1;
    }
    ui::ProgramNameOnly commandLine(argc, argv);
    QApplication application(commandLine.argc, commandLine.argv.data());
    ui::SetUpApplication(application);
    ui::TForm1 Form1;
    Form1.showMaximized();
    return QApplication::exec();
}
