/*
 * Wraps Qt's Fusion style and intercepts one request, the arrow of the toolbar extension button;
 * requests for other standard icons go on to the wrapped style. The arrow is built by PngIcon from
 * three files, whose name pattern depends on the layout direction.
 */
#include "window/quiz_style.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

QuizStyle::QuizStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon QuizStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    const bool rightToLeft =
        widget != nullptr ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    // The arrow Qt's styles carry, in the sizes they carry it.
    return PngIcon(
        rightToLeft
            ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-%1.png")
            : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png"),
        {8, 16, 32});
}

QIcon PngIcon(const QString& nameForSize, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        QImageReader reader(nameForSize.arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        // A file that cannot be read gives a null pixmap, which QIcon ignores, so the other sizes
        // still work.
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace ui
