#include "application_font_scope.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quiz {

// QGuiApplication's setFont, not QApplication's: that one would also drop the desktop's fonts for
// particular kinds of widget, such as its message font.
ApplicationFontScope::ApplicationFontScope(const QFont& font) : m_saved(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

// Windows made meanwhile, such as menus, took the font from the application: they take it again.
ApplicationFontScope::~ApplicationFontScope() {
    QGuiApplication::setFont(m_saved);
    QEvent change(QEvent::ApplicationFontChange);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QCoreApplication::sendEvent(window, &change);
    }
}

}  // namespace quiz
