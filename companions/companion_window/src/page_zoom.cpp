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

QFont scaled(QFont font, qreal factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    return font;
}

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

PageZoom::PageZoom(QWidget* window, QWidget* page, std::function<void(const QFont&)> setFont)
    : QObject(window), m_window(window), m_setFont(std::move(setFont)), m_level(OwnSize) {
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
    if (m_level == OwnSize) {
        m_ownFont = m_window->font();
        m_fontWasSet = m_window->testAttribute(Qt::WA_SetFont);
    }
    m_level = level;
    m_setFont(level == OwnSize ? (m_fontWasSet ? m_ownFont : QFont())
                               : scaled(m_ownFont, factor()));
}

}  // namespace companion_window
