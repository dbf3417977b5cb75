// The steps of a solution as a page of a textbook (see StepsPage), painted in one widget. The
// page scrolls vertically; a block of mathematics wider than the view scrolls sideways on its
// own, by a scroll bar under it. A screen reader reads the page item by item: headings,
// sentences and blocks, each by its plain text (steps_accessible.h).
#pragma once

#include <QAbstractScrollArea>
#include <cstddef>
#include <memory>
#include <vector>

#include "companions/linear/worded_steps.h"
#include "companions/system_window/steps_page.h"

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

protected:
    void changeEvent(QEvent* event) override;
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

    std::unique_ptr<StepsPage> m_page;
    unsigned m_pageNumber = 0;
    std::vector<QScrollBar*> m_blockBars;  // made as blocks come into sight, kept for others
    std::vector<std::size_t> m_barItems;   // the block each bar shown scrolls
};

}  // namespace companions
