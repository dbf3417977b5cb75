// Bivalo's or Trivalo's start as runCompanion makes it (COMPANION_UNKNOWNS: 2 or 3), ended after
// the window's first paint.
#include <QApplication>

#include "companion_window/system_window.h"
#include "desktop/application_start.h"
#include "desktop/font_configuration_load.h"
#include "desktop/png_icon.h"
#include "first_paint_exit.h"

int main(int argc, char* argv[]) {
    // Constructed before the application and waited for before the window is built, so that the
    // load is over before the window's widgets exist.
    desktop::FontConfigurationLoad fontConfiguration;
    const auto application =
        desktop::startApplication(argc, argv, companion_window::programTitle(COMPANION_UNKNOWNS));
    QApplication::setWindowIcon(
        desktop::pngIcon(QStringLiteral(":/icons/%1.png"), {16, 24, 32, 48}));
    fontConfiguration.wait();
    companion_window::SystemWindow window(COMPANION_UNKNOWNS);
    // Both names are taken from the window's title, so the window has to exist first.
    QApplication::setApplicationName(window.windowTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quizmara.") + window.windowTitle());
    // Installed before show, so that the first paint event cannot pass unwatched.
    QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
