/*
 * Wraps Fusion in a proxy and answers one standard icon itself, choosing the arrow by reading
 * direction; other icon requests go to the proxied style with their arguments unchanged.
 */
#include "quiz_style.h"

#include <QGuiApplication>
#include <QStyleFactory>
#include <QWidget>

#include "desktop/png_icon.h"

namespace quiz {

// The proxy takes ownership of the created style.
QuizStyle::QuizStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon QuizStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // Without a widget the application's own layout direction decides.
    const bool rightToLeft =
        widget != nullptr ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    // The arrow Qt's styles carry, in the sizes they carry it.
    return desktop::pngIcon(
        rightToLeft
            ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-%1.png")
            : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png"),
        {8, 16, 32});
}

}  // namespace quiz
