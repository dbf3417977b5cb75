#include "steps_view.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "focus_mark.h"
#include "steps_accessible.h"

namespace companion_window {
namespace {

constexpr const char* Placeholder = "A resolução passo a passo aparece aqui.";
// The mathematics is set a little larger than the sentences, as the thing to read closely.
constexpr qreal MathScale = 1.15;
// The width the view asks for, in average characters; the window's page gives it its own.
constexpr int PreferredCharacters = 60;
constexpr int NarrowestCharacters = 8;

// A turn of the wheel that scrolls a wide block: a sideways one, or any with Shift held. With
// Ctrl it zooms the page instead.
bool turnsSideways(const QWheelEvent& event) {
    if (event.modifiers() & Qt::ControlModifier) return false;
    const QPoint delta = event.angleDelta();
    return std::abs(delta.x()) > std::abs(delta.y()) || (event.modifiers() & Qt::ShiftModifier);
}

// The bar under a wide block. A vertical turn of the wheel over it goes on to the window's page;
// a sideways one scrolls it, with Shift by as much as without, where the toolkit's bars would
// scroll a whole bar's width.
class BlockBar : public QScrollBar {
public:
    explicit BlockBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!turnsSideways(*event)) {
            event->ignore();
            return;
        }
        QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                          event->angleDelta(), event->buttons(),
                          event->modifiers() & ~Qt::ShiftModifier, event->phase(),
                          event->inverted(), event->source(), event->pointingDevice());
        QScrollBar::wheelEvent(&plain);
        event->accept();
    }
};

}  // namespace

StepsView::StepsView(QWidget* parent) : QWidget(parent) {
    installStepsAccessibility();
    setObjectName(QStringLiteral("StepsView"));
    setAccessibleName(QStringLiteral("Resolução passo a passo"));
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    clear();
}

void StepsView::scrollsIn(QScrollArea* page) {
    m_area = page;
    for (const QScrollBar* bar : {page->verticalScrollBar(), page->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &StepsView::placeBars);
    page->viewport()->installEventFilter(this);
}

// A taller or shorter view shows other blocks, though this view keeps its size.
bool StepsView::eventFilter(QObject* watched, QEvent* event) {
    if (m_area && watched == m_area->viewport() && event->type() == QEvent::Resize) placeBars();
    return QWidget::eventFilter(watched, event);
}

StepsPage::Style StepsView::pageStyle() const {
    QFont heading = font();
    heading.setBold(true);
    QFont math = font();
    math.setPointSizeF(math.pointSizeF() * MathScale);
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    return {font(),
            heading,
            math,
            style()->pixelMetric(QStyle::PM_LayoutLeftMargin),
            spacing >= 0 ? spacing
                         : style()->layoutSpacing(QSizePolicy::DefaultType,
                                                  QSizePolicy::DefaultType, Qt::Vertical),
            fontMetrics().horizontalAdvance(QStringLiteral("MM")),
            style()->pixelMetric(QStyle::PM_ScrollBarExtent)};
}

void StepsView::clear() {
    showPage(std::make_unique<StepsPage>(QString::fromUtf8(Placeholder), QPalette::PlaceholderText,
                                         pageStyle()));
}

void StepsView::showSteps(std::vector<wording::WordedSection> sections,
                          std::optional<LinesPart> lines) {
    showPage(std::make_unique<StepsPage>(std::move(sections), std::move(lines), pageStyle()));
}

void StepsView::showPage(std::unique_ptr<StepsPage> page) {
    m_page = std::move(page);
    ++m_pageNumber;
    m_current.reset();
    refresh();
}

void StepsView::refresh() {
    updateGeometry();
    placeBars();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

// The page keeps the layout of the width last asked for, which is the view's own but while the
// window's layout tries another.
int StepsView::heightForWidth(int width) const {
    return m_page->layOut(width);
}

QSize StepsView::sizeHint() const {
    const int width = fontMetrics().averageCharWidth() * PreferredCharacters;
    return {width, heightForWidth(width)};
}

QSize StepsView::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * NarrowestCharacters, 0};
}

QVariant StepsView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle && m_current) return markedRect(*m_current);
    return QWidget::inputMethodQuery(query);
}

QRect StepsView::sight() const {
    if (!m_area) return rect();
    const QWidget* viewport = m_area->viewport();
    return QRect(mapFrom(viewport, QPoint(0, 0)), viewport->size()).intersected(rect());
}

std::optional<StepsView::Place> StepsView::placeAtTop() const {
    const QRect inSight = sight();
    if (inSight.isEmpty() || inSight.top() == 0) return std::nullopt;
    m_page->layOut(width());
    for (std::size_t item = 0; item < m_page->count(); ++item) {
        const QRect band = m_page->rect(item);
        if (band.bottom() < inSight.top()) continue;
        return Place{item, static_cast<qreal>(inSight.top() - band.top()) / band.height()};
    }
    return std::nullopt;
}

void StepsView::scrollTo(const Place& place) {
    if (!m_area || place.item >= m_page->count()) return;
    m_page->layOut(width());
    const QRect band = m_page->rect(place.item);
    const int top = band.top() + static_cast<int>(std::lround(place.share * band.height()));
    QScrollBar* down = m_area->verticalScrollBar();
    down->setValue(down->value() + mapTo(m_area->viewport(), QPoint(0, top)).y());
}

// Only blocks in sight have a bar: a page of long numbers has dozens of wide blocks, and a bar
// costs more to make than the rest of the page to set.
void StepsView::placeBars() {
    m_page->layOut(width());
    const QRect inSight = sight();
    const int height = m_page->scrollBarHeight();
    m_barItems.clear();
    for (std::size_t item = 0; item < m_page->count(); ++item) {
        if (!m_page->scrolls(item)) continue;
        const QRect band = m_page->rect(item);
        const QRect place(band.left(), band.bottom() + 1, band.width(), height);
        if (!place.intersects(inSight)) continue;
        const std::size_t index = m_barItems.size();
        m_barItems.push_back(item);
        QScrollBar* bar = blockBar(index);
        const int offset = m_page->offset(item);
        bar->setRange(0, m_page->blockWidth(item) - band.width());
        bar->setValue(offset);
        bar->setPageStep(band.width());
        bar->setGeometry(place);
        bar->show();
    }
    for (std::size_t index = m_barItems.size(); index < m_blockBars.size(); ++index)
        m_blockBars[index]->hide();
}

QScrollBar* StepsView::blockBar(std::size_t index) {
    if (index < m_blockBars.size()) return m_blockBars[index];
    auto* bar = new BlockBar(this);
    bar->setSingleStep(blockBarStep());
    connect(bar, &QScrollBar::valueChanged, this, [this, index](int value) {
        if (index >= m_barItems.size()) return;
        const std::size_t item = m_barItems[index];
        m_page->setOffset(item, value);
        update(m_page->rect(item));
    });
    m_blockBars.push_back(bar);
    return bar;
}

int StepsView::blockBarStep() const {
    return fontMetrics().averageCharWidth() * 3;
}

QRect StepsView::itemRect(std::size_t item) const {
    m_page->layOut(width());
    QRect rect = m_page->rect(item);
    if (m_page->role(item) == StepsPage::Role::Block)
        rect = QRect(rect.left() - m_page->offset(item), rect.top(), m_page->blockWidth(item),
                     rect.height());
    return rect;
}

// A new font, from the desktop's settings, the window's or its zoom, sets the page again in it.
void StepsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange && event->type() != QEvent::StyleChange) return;
    m_page->setStyle(pageStyle());
    for (QScrollBar* bar : m_blockBars) bar->setSingleStep(blockBarStep());
    refresh();
}

void StepsView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_page->layOut(width());
    m_page->paint(painter, event->rect(), palette());
    // Drawn however the focus came, where styles draw theirs only after a Tab.
    if (hasFocus() && m_current)
        drawFocusMark(painter, focusMarkRect(*m_current),
                      focusMarkColour(palette(), {palette().color(QPalette::Base)}));
}

// Around the item's band, clear of the glyphs' antialiased edges.
QRect StepsView::focusMarkRect(std::size_t item) const {
    constexpr int Clearance = FocusMarkWidth;
    return m_page->rect(item).adjusted(-Clearance, -Clearance, Clearance, Clearance);
}

// The page is read from the item in sight where the keyboard last was, or from its first item
// in sight.
void StepsView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_page->layOut(width());
    if (!m_current && m_page->count() > 0) {
        const QRect inSight = sight();
        m_current = 0;
        for (std::size_t item = 0; item < m_page->count(); ++item) {
            if (m_page->rect(item).bottom() < inSight.top()) continue;
            if (m_page->rect(item).top() <= inSight.bottom()) m_current = item;
            break;
        }
    }
    update();
    QMetaObject::invokeMethod(this, &StepsView::showCurrent, Qt::QueuedConnection);
}

// The focus event brings the item into sight and tells screen readers of it (showCurrent).
void StepsView::enter(bool atEnd) {
    if (m_page->count() == 0) return;
    m_current = atEnd ? m_page->count() - 1 : 0;
    setFocus(Qt::OtherFocusReason);
}

void StepsView::enterAtTop(std::size_t item) {
    if (item >= m_page->count()) return;
    if (hasFocus()) {
        reach(item);
    } else {
        m_current = item;
        setFocus(Qt::ShortcutFocusReason);
    }
    scrollTo(Place{item, 0});
}

void StepsView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void StepsView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && m_current) {
        emit copyAsked(m_current);
        return;
    }
    if (event->keyCombination() ==
        QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)) {
        emit copyAsked(std::nullopt);
        return;
    }
    if (!m_current || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const std::size_t last = m_page->count() - 1;
    const std::size_t current = *m_current;
    const int key = event->key();
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    if ((down && current == last) ||
        ((key == Qt::Key_Up || key == Qt::Key_PageUp) && current == 0)) {
        emit edgeReached(down);
        return;
    }
    switch (key) {
        case Qt::Key_Down:
            reach(current + 1);
            break;
        case Qt::Key_Up:
            reach(current - 1);
            break;
        case Qt::Key_PageDown:
            reach(itemAPageAway(current, 1));
            break;
        case Qt::Key_PageUp:
            reach(itemAPageAway(current, -1));
            break;
        case Qt::Key_Home:
            reach(0);
            break;
        case Qt::Key_End:
            reach(last);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

// The farthest item, a view's height from `from`, that the page can move by; at least the next.
std::size_t StepsView::itemAPageAway(std::size_t from, int direction) const {
    const int page = m_area ? m_area->viewport()->height() : height();
    const int start = m_page->rect(from).top();
    std::size_t item = from;
    if (direction > 0) {
        while (item + 1 < m_page->count() &&
               (item == from || m_page->rect(item + 1).bottom() - start <= page))
            ++item;
    } else {
        while (item > 0 && (item == from || start - m_page->rect(item - 1).top() <= page)) --item;
    }
    return item;
}

void StepsView::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    m_page->layOut(width());
    const auto item = m_page->itemAt(event->position().toPoint());
    if (item) reach(*item);
}

void StepsView::reach(std::size_t item) {
    const bool moved = m_current != item;
    m_current = item;
    update();
    bringIntoSight(markedRect(item));
    if (moved) announceCurrent();
}

// The focus mark, and the bar under a wide block.
QRect StepsView::markedRect(std::size_t item) const {
    QRect marked = focusMarkRect(item);
    if (m_page->scrolls(item)) marked.setBottom(marked.bottom() + m_page->scrollBarHeight());
    return marked;
}

void StepsView::bringIntoSight(const QRect& rect) {
    if (!m_area) return;
    const QWidget* viewport = m_area->viewport();
    const QRect shown(mapTo(viewport, rect.topLeft()), rect.size());
    QScrollBar* down = m_area->verticalScrollBar();
    if (shown.top() < 0 || shown.height() > viewport->height())
        down->setValue(down->value() + shown.top());
    else if (shown.bottom() >= viewport->height())
        down->setValue(down->value() + shown.bottom() + 1 - viewport->height());
    // Sideways only where the page is wider than its view, in a very large font, and only to
    // bring the item's start, where its lines are read from, into sight, or the whole of an item
    // narrower than the view: an item wider than the view whose start is in sight leaves the page
    // where it is, as otherwise each would move it, and the lines around lose their starts.
    QScrollBar* across = m_area->horizontalScrollBar();
    const int overflow = shown.right() + 1 - viewport->width();
    if (shown.left() < 0 || shown.left() >= viewport->width())
        across->setValue(across->value() + shown.left());
    else if (overflow > 0 && shown.width() <= viewport->width())
        across->setValue(across->value() + overflow);
}

void StepsView::showCurrent() {
    if (!hasFocus() || !m_current) return;
    bringIntoSight(markedRect(*m_current));
    announceCurrent();
}

void StepsView::announceCurrent() {
    if (!hasFocus() || !m_current || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(static_cast<int>(*m_current));
    QAccessible::updateAccessibility(&event);
}

void StepsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBars();
}

// A wide block under the pointer takes the sideways turns of the wheel; every other turn goes on
// to the window's page.
void StepsView::wheelEvent(QWheelEvent* event) {
    if (turnsSideways(*event)) {
        m_page->layOut(width());
        const auto item = m_page->itemAt(event->position().toPoint());
        for (std::size_t index = 0; item && index < m_barItems.size(); ++index) {
            if (m_barItems[index] != *item) continue;
            QCoreApplication::sendEvent(m_blockBars[index], event);
            return;
        }
    }
    event->ignore();
}

}  // namespace companion_window
