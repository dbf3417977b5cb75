#include "steps_view.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "steps_accessible.h"

namespace companions {
namespace {

constexpr const char* Placeholder = "A resolução passo a passo aparece aqui.";
// The mathematics is set a little larger than the sentences, as the thing to read closely.
constexpr qreal MathScale = 1.15;

}  // namespace

StepsView::StepsView(QWidget* parent) : QAbstractScrollArea(parent) {
    installStepsAccessibility();
    setObjectName(QStringLiteral("StepsView"));
    setAccessibleName(QStringLiteral("Resolução passo a passo"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so that the first steps, which mostly outgrow the view, take the width the
    // page already has: they are laid out once, and the page does not narrow under them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    clear();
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

void StepsView::showSteps(std::vector<linear::WordedSection> sections) {
    showPage(std::make_unique<StepsPage>(std::move(sections), pageStyle()));
}

void StepsView::showPage(std::unique_ptr<StepsPage> page) {
    m_page = std::move(page);
    ++m_pageNumber;
    m_current.reset();
    verticalScrollBar()->setValue(0);
    refresh();
}

void StepsView::refresh() {
    layOutPage();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void StepsView::layOutPage() {
    const int height = m_page->layOut(viewport()->width());
    // Showing or hiding the bar narrows or widens the viewport, which lays the page out again.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(fontMetrics().height());

    placeBars();
}

// Only blocks in sight have a bar: a page of long numbers has dozens of wide blocks, and a bar
// costs more to make than the rest of the page to set.
void StepsView::placeBars() {
    const int top = verticalScrollBar()->value();
    const int height = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_barItems.clear();
    for (std::size_t item = 0; item < m_page->count(); ++item) {
        if (!m_page->scrolls(item)) continue;
        const QRect band = m_page->rect(item);
        const QRect place(band.left(), band.bottom() + 1 - top, band.width(), height);
        if (!place.intersects(viewport()->rect())) continue;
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
    auto* bar = new QScrollBar(Qt::Horizontal, viewport());
    bar->setSingleStep(blockBarStep());
    connect(bar, &QScrollBar::valueChanged, this, [this, index](int value) {
        if (index >= m_barItems.size()) return;
        const std::size_t item = m_barItems[index];
        m_page->setOffset(item, value);
        viewport()->update(m_page->rect(item).translated(0, -verticalScrollBar()->value()));
    });
    m_blockBars.push_back(bar);
    return bar;
}

int StepsView::blockBarStep() const {
    return fontMetrics().averageCharWidth() * 3;
}

QRect StepsView::itemRect(std::size_t item) const {
    QRect rect = m_page->rect(item).translated(0, -verticalScrollBar()->value());
    if (m_page->role(item) == StepsPage::Role::Block)
        rect = QRect(rect.left() - m_page->offset(item), rect.top(), m_page->blockWidth(item),
                     rect.height());
    return rect;
}

// A new font, from the desktop's settings or the window's, sets the page again in it.
void StepsView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange && event->type() != QEvent::StyleChange) return;
    m_page->setStyle(pageStyle());
    for (QScrollBar* bar : m_blockBars) bar->setSingleStep(blockBarStep());
    refresh();
}

void StepsView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int top = verticalScrollBar()->value();
    painter.translate(0, -top);
    m_page->paint(painter, event->rect().translated(0, top), palette());
    if (!hasFocus() || !m_current) return;
    painter.resetTransform();
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // Drawn however the focus came: styles draw it only after a Tab unless told.
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = focusMarkRect(*m_current);
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

// Around the item's band, clear of the glyphs' antialiased edges.
QRect StepsView::focusMarkRect(std::size_t item) const {
    constexpr int Clearance = 2;
    return m_page->rect(item)
        .translated(0, -verticalScrollBar()->value())
        .adjusted(-Clearance, -Clearance, Clearance, Clearance);
}

// The page is read from the item in sight where the keyboard last was, or from its first item
// in sight.
void StepsView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (!m_current && m_page->count() > 0) {
        const auto inSight = m_page->itemAt(verticalScrollBar()->value());
        m_current = inSight.value_or(0);
    }
    viewport()->update();
    QMetaObject::invokeMethod(this, &StepsView::announceCurrent, Qt::QueuedConnection);
}

void StepsView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void StepsView::keyPressEvent(QKeyEvent* event) {
    if (!m_current || event->modifiers() & ~Qt::KeypadModifier) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const std::size_t last = m_page->count() - 1;
    const std::size_t current = *m_current;
    switch (event->key()) {
        case Qt::Key_Down:
            reach(std::min(current + 1, last));
            break;
        case Qt::Key_Up:
            reach(current == 0 ? 0 : current - 1);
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
            QAbstractScrollArea::keyPressEvent(event);
    }
}

// The farthest item, a view's height from `from`, that the page can move by; at least the next.
std::size_t StepsView::itemAPageAway(std::size_t from, int direction) const {
    const int page = viewport()->height();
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
    QAbstractScrollArea::mousePressEvent(event);
    const auto item =
        m_page->itemAt(event->position().toPoint().y() + verticalScrollBar()->value());
    if (item) reach(*item);
}

void StepsView::reach(std::size_t item) {
    const bool moved = m_current != item;
    m_current = item;
    QRect wanted = focusMarkRect(item);
    if (m_page->scrolls(item)) wanted.setBottom(wanted.bottom() + m_page->scrollBarHeight());
    QScrollBar* bar = verticalScrollBar();
    if (item == 0)
        bar->setValue(0);
    else if (item + 1 == m_page->count())
        bar->setValue(bar->maximum());
    else if (wanted.top() < 0 || wanted.height() > viewport()->height())
        bar->setValue(bar->value() + wanted.top());
    else if (wanted.bottom() > viewport()->height())
        bar->setValue(bar->value() + wanted.bottom() - viewport()->height());
    viewport()->update();
    if (moved) announceCurrent();
}

void StepsView::announceCurrent() {
    if (!hasFocus() || !m_current || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(static_cast<int>(*m_current));
    QAccessible::updateAccessibility(&event);
}

void StepsView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layOutPage();
}

void StepsView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
    placeBars();
}

// Sideways turns of the wheel over a wide block scroll the block; the others scroll the page.
void StepsView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const auto item =
        m_page->itemAt(event->position().toPoint().y() + verticalScrollBar()->value());
    if (item && m_page->scrolls(*item) && std::abs(delta.x()) > std::abs(delta.y())) {
        for (std::size_t index = 0; index < m_barItems.size(); ++index) {
            if (m_barItems[index] == *item) QCoreApplication::sendEvent(m_blockBars[index], event);
        }
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

}  // namespace companions
