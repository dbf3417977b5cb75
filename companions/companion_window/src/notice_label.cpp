/*
 * Gives screen readers a label's message as a notification. announce and say store the spoken
 * words, then hide and show the label; NoticeInterface hands those words out as the accessible
 * name, so they can differ from the text on screen.
 */
#include "notice_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace companion_window {
namespace {

class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(NoticeLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<NoticeLabel*>(widget())->spokenText();
        return QAccessibleWidget::text(kind);
    }
};

// Returning nullptr for other classes leaves them to other factories.
QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("companion_window::NoticeLabel") && object)
        return new NoticeInterface(static_cast<NoticeLabel*>(object));
    return nullptr;
}

}  // namespace

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent) {
    // A static local, so the factory is installed once, with the first label.
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    static_cast<void>(installed);
    hide();
}

void NoticeLabel::announce(const QString& message, const QString& spoken) {
    setText(message);
    // Set before showAnew, since the words may be asked for as soon as the label shows.
    m_spoken = spoken;
    showAnew();
}

void NoticeLabel::say(const QString& spoken) {
    m_spoken = spoken;
    showAnew();
}

// A screen reader speaks a notification as it comes to show, so a message shown anew hides first.
void NoticeLabel::showAnew() {
    hide();
    show();
}

void NoticeLabel::dismiss() {
    hide();
    clear();
    m_spoken.clear();
}

}  // namespace companion_window
