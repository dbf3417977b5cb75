// The steps of a solution as a page of a textbook (see StepsPage), painted in one widget. The
// page scrolls vertically; a block of mathematics wider than the view scrolls sideways on its
// own, by a scroll bar under it. The keyboard reads the page item by item: headings, sentences
// and blocks are reached in turn with the arrows, Page Up and Page Down, Home and End (or a
// click), the item reached framed by the style's focus mark and brought into sight, and a
// screen reader told of it and given its spoken text (steps_accessible.h).
#pragma once

#include <QAbstractScrollArea>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "steps_page.h"
#include "wording/worded_steps.h"

class QScrollBar;

namespace companions {

class StepsView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit StepsView(QWidget* parent = nullptr);

    void showSteps(std::vector<linear::WordedSection> sections);
    void clear();

    const StepsPage& page() const { return *m_page; }
    // Counts the pages shown, so that what was read of one is not taken for the next.
    unsigned pageNumber() const { return m_pageNumber; }
    // Where an item of the page is on the viewport; a block as wide as it is, scrolled as it is.
    QRect itemRect(std::size_t item) const;
    // The item the keyboard has reached on this page, if any.
    std::optional<std::size_t> currentItem() const { return m_current; }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    StepsPage::Style pageStyle() const;
    void showPage(std::unique_ptr<StepsPage> page);
    // Lays the page out, draws it, and tells screen readers its items are new.
    void refresh();
    // For the viewport's width: the page, the range of the vertical bar, the bars of wide blocks.
    void layOutPage();
    // Under each wide block in sight, the bar that scrolls it.
    void placeBars();
    QScrollBar* blockBar(std::size_t index);
    int blockBarStep() const;
    // Makes `item` the current one, in sight, and tells screen readers it has the focus.
    void reach(std::size_t item);
    std::size_t itemAPageAway(std::size_t from, int direction) const;
    QRect focusMarkRect(std::size_t item) const;
    // Sent after Qt's own focus event for the view on focus-in, so that a screen reader speaks
    // the item after the view.
    void announceCurrent();

    std::unique_ptr<StepsPage> m_page;
    unsigned m_pageNumber = 0;
    std::vector<QScrollBar*> m_blockBars;  // made as blocks come into sight, kept for others
    std::vector<std::size_t> m_barItems;   // the block each bar shown scrolls
    std::optional<std::size_t> m_current;
};

}  // namespace companions
