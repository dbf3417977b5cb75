// The form folded into one line once the system is solved: the system as far as the row has
// room, the rest elided, as a system of long numbers would otherwise widen the page.
#pragma once

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>
#include <algorithm>

namespace companion_window {

class FoldedSystemButton : public QPushButton {
public:
    explicit FoldedSystemButton(QWidget* parent) : QPushButton(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    void setSystem(const QString& system) {
        m_system = system;
        elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        elide();
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange) elide();
    }

private:
    void elide() {
        const int room = width() - 2 * fontMetrics().averageCharWidth();
        setText(fontMetrics().elidedText(m_system, Qt::ElideRight, std::max(0, room)));
    }

    QString m_system;
};

}  // namespace companion_window
