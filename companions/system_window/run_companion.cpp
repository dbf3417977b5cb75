/*
 * Creates the application before the window, since Qt allows no widget without one, and returns
 * the event loop's exit code.
 */
#include "companions/system_window/run_companion.h"

#include "companions/system_window/system_window.h"

#include <QApplication>

namespace companions {

int runCompanion(int& argc, char* argv[], std::size_t unknowns)
{
    QApplication application(argc, argv);
    SystemWindow window(unknowns);
    QApplication::setApplicationName(window.windowTitle());
    window.show();
    return QApplication::exec();
}

}  // namespace companions
