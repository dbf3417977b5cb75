/*
 * Registers a factory with Qt that gives a SystemWindow the accessible role of a window.
 */
#include "window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace companion_window {
namespace {

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("companion_window::SystemWindow") && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null leaves the object to Qt's other factories and its defaults.
    return nullptr;
}

}  // namespace

void installWindowAccessibility() {
    // The static's initialiser runs once, so the factory is not registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace companion_window
