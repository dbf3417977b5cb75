#include "page_zoom.h"

#include <QKeySequence>
#include <QList>
#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace companion_window {
namespace {

constexpr auto Levels =
    std::to_array<qreal>({0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0});
// The level of the window's own size.
constexpr std::size_t OwnSize =
    static_cast<std::size_t>(std::find(Levels.begin(), Levels.end(), 1.0) - Levels.begin());
static_assert(OwnSize < Levels.size(), "the window's own size is one of the levels");
// A notch of a mouse wheel, in eighths of a degree.
constexpr int WheelStep = 120;

// Ctrl with a key of the keypad.
QKeySequence onKeypad(Qt::Key key) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
}

void addShortcut(QWidget* window, QList<QKeySequence> keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

}  // namespace

PageZoom::PageZoom(QWidget* window, QWidget* page, std::function<void()> zoomed)
    : QObject(window), m_zoomed(std::move(zoomed)), m_level(OwnSize) {
    // Ctrl with "=" too, the key plus is on without Shift; and the keypad's keys.
    QList<QKeySequence> in = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    in << QKeySequence(Qt::CTRL | Qt::Key_Equal) << onKeypad(Qt::Key_Plus);
    QList<QKeySequence> out = QKeySequence::keyBindings(QKeySequence::ZoomOut);
    out << onKeypad(Qt::Key_Minus);
    addShortcut(window, in, [this] { zoomIn(); });
    addShortcut(window, out, [this] { zoomOut(); });
    addShortcut(window, {QKeySequence(Qt::CTRL | Qt::Key_0), onKeypad(Qt::Key_0)},
                [this] { reset(); });
    page->installEventFilter(this);
}

qreal PageZoom::factor() const {
    return Levels[m_level];
}

void PageZoom::setFactor(qreal wanted) {
    const auto nearest = std::min_element(Levels.begin(), Levels.end(), [wanted](qreal a, qreal b) {
        return std::abs(a - wanted) < std::abs(b - wanted);
    });
    setLevel(static_cast<std::size_t>(nearest - Levels.begin()));
}

void PageZoom::zoomIn() {
    if (m_level + 1 < Levels.size()) setLevel(m_level + 1);
}

void PageZoom::zoomOut() {
    if (m_level > 0) setLevel(m_level - 1);
}

void PageZoom::reset() {
    setLevel(OwnSize);
}

// A turn with Ctrl held zooms wherever the pointer is on the page, before the page scrolls by it.
bool PageZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    m_wheelAngle += wheel->angleDelta().y();
    for (; m_wheelAngle >= WheelStep; m_wheelAngle -= WheelStep) zoomIn();
    for (; m_wheelAngle <= -WheelStep; m_wheelAngle += WheelStep) zoomOut();
    wheel->accept();
    return true;
}

void PageZoom::setLevel(std::size_t level) {
    if (level == m_level) return;
    m_level = level;
    m_zoomed();
}

}  // namespace companion_window
