/*
 * Registers a factory with Qt that presents a WrappedText as static text that cannot be edited.
 */
#include "wrapped_text_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace companion_window {
namespace {

class WrappedTextInterface : public QAccessibleWidget {
public:
    explicit WrappedTextInterface(QWidget* text)
        : QAccessibleWidget(text, QAccessible::StaticText) {}

    // Adds to the widget's own state, so that focus and visibility are still reported.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* wrappedTextFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("companion_window::WrappedText") && object &&
        object->isWidgetType())
        return new WrappedTextInterface(static_cast<QWidget*>(object));
    // Other classes fall through to Qt's remaining factories.
    return nullptr;
}

}  // namespace

void installWrappedTextAccessibility() {
    // Each WrappedText calls this when constructed; the static keeps the factory registered just
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(wrappedTextFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace companion_window
