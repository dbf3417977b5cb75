#include "field_focus_frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "focus_mark.h"

namespace companion_window {
namespace {

// Page between the field's edge and the mark, so that the mark is seen against the page alone.
constexpr int Gap = 1;

}  // namespace

FieldFocusFrame::FieldFocusFrame(QWidget* page) : QObject(page), m_page(page) {
    page->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FieldFocusFrame::follow(QWidget* now) {
    if (m_field) {
        m_field->removeEventFilter(this);
        m_page->update(markRect(m_field));
    }
    m_field = qobject_cast<QLineEdit*>(now) && m_page->isAncestorOf(now) ? now : nullptr;
    if (!m_field) return;
    m_field->installEventFilter(this);
    m_page->update(markRect(m_field));
}

QRect FieldFocusFrame::markRect(const QWidget* field) const {
    const int room = Gap + FocusMarkWidth;
    return QRect(field->mapTo(m_page, QPoint(0, 0)), field->size())
        .adjusted(-room, -room, room, room);
}

// The page is painted before the fields on it, which cover none of the mark.
bool FieldFocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page && event->type() == QEvent::Paint && m_field && m_field->hasFocus()) {
        QPainter painter(m_page);
        const QColor page = m_page->palette().color(m_page->backgroundRole());
        drawFocusMark(painter, markRect(m_field), focusMarkColour(m_page->palette(), {page}));
    } else if (watched == m_field &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        m_page->update();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace companion_window
