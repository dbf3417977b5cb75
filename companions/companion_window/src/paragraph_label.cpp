/*
 * Keeps a label's size hints and its height for each width asked, so that repeated layout passes
 * need not measure the text again. Each size query first calls keepCurrent, which compares what
 * measure reads now with the snapshot kept and drops the answers when the two differ.
 */
#include "companion_window/paragraph_label.h"

#include <QEvent>

namespace companion_window {

ParagraphLabel::ParagraphLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

ParagraphLabel::Measure ParagraphLabel::measure() const {
    return {text(),      font(),     contentsMargins(), margin(),    indent(),
            alignment(), wordWrap(), maximumWidth(),    sizePolicy()};
}

void ParagraphLabel::keepCurrent() const {
    // Polishing may set the font the label measures with.
    ensurePolished();
    Measure now = measure();
    if (m_measured == now) return;
    // The snapshot is replaced together with the answers, so those kept belong to the properties
    // in m_measured.
    m_measured = std::move(now);
    m_sizeHint.reset();
    m_minimumSizeHint.reset();
    m_heights.clear();
}

QSize ParagraphLabel::sizeHint() const {
    keepCurrent();
    if (!m_sizeHint) m_sizeHint = QLabel::sizeHint();
    return *m_sizeHint;
}

QSize ParagraphLabel::minimumSizeHint() const {
    keepCurrent();
    if (!m_minimumSizeHint) m_minimumSizeHint = QLabel::minimumSizeHint();
    return *m_minimumSizeHint;
}

int ParagraphLabel::heightForWidth(int width) const {
    keepCurrent();
    const auto known = m_heights.constFind(width);
    if (known != m_heights.constEnd()) return *known;
    const int height = QLabel::heightForWidth(width);
    m_heights.insert(width, height);
    return height;
}

// A new screen or style measures the same font differently.
bool ParagraphLabel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal:
            // Text and font may compare equal after such a change; with no snapshot to match, the
            // next query clears the sizes.
            m_measured.reset();
            break;
        default:
            break;
    }
    return QLabel::event(event);
}

}  // namespace companion_window
