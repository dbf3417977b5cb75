#include "companion_window/run_companion.h"

#include <QApplication>
#include <QIcon>

#include "companion_window/system_window.h"
#include "desktop/application_start.h"
#include "desktop/font_configuration_load.h"
#include "desktop/png_icon.h"

namespace companion_window {
namespace {

// The sizes each program carries in its resources, rendered from its SVG icon, read as PNG alone:
// QIcon::addFile would load every image plug-in to guess their format.
QIcon programIcon() {
    return desktop::pngIcon(QStringLiteral(":/icons/%1.png"), {16, 24, 32, 48});
}

}  // namespace

int runCompanion(int& argc, char* argv[], std::size_t unknowns) {
    // On a second CPU while the application connects to the display, as the quiz does.
    desktop::FontConfigurationLoad fontConfiguration;
    const auto application = desktop::startApplication(argc, argv, programTitle(unknowns));
    QApplication::setWindowIcon(programIcon());
    fontConfiguration.wait();
    SystemWindow window(unknowns);
    QApplication::setApplicationName(window.windowTitle());
    // Names the launcher entry (org.quizmara.Bivalo, org.quizmara.Trivalo) for Wayland's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quizmara.") + window.windowTitle());
    window.showAsLastLeft();
    return QApplication::exec();
}

}  // namespace companion_window
