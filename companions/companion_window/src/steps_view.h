// The steps of a solution as a page of a textbook (see StepsPage), painted in one widget as tall
// as the page, a part of the window's page: the window's scroll area scrolls it with the rest,
// so there is one scroll bar, never one inside another. A block of mathematics wider than the
// view scrolls sideways on its own, by a bar under it, a horizontal wheel or Shift with the
// wheel; the vertical wheel always goes to the window's page. The keyboard reads the page item
// by item: headings, sentences and blocks are reached in turn with the arrows, Page Up and Page
// Down, Home and End (or a click), the item reached framed by a focus mark (focus_mark.h) and
// brought into sight, and a screen reader told of it and given its spoken text
// (steps_accessible.h). An arrow or Page key that would go past the first or the last item says
// so (edgeReached). Ctrl+C asks for the item reached to be copied, Ctrl+Shift+C for the whole
// steps (copyAsked).
#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "steps_page.h"
#include "wording/worded_steps.h"

class QScrollArea;
class QScrollBar;

namespace companion_window {

class StepsView : public QWidget {
    Q_OBJECT

public:
    explicit StepsView(QWidget* parent = nullptr);

    // The scroll area of the window's page, which shows this view among its parts: the view
    // follows its scrolling and scrolls it to the items the keyboard reaches.
    void scrollsIn(QScrollArea* page);

    // For two equations, `lines` closes the page.
    void showSteps(std::vector<wording::WordedSection> sections,
                   std::optional<LinesPart> lines = std::nullopt);
    void clear();

    const StepsPage& page() const { return *m_page; }
    // Counts the pages shown, so that what was read of one is not taken for the next.
    unsigned pageNumber() const { return m_pageNumber; }
    // Where an item of the page is in the view; a block as wide as it is, scrolled as it is.
    QRect itemRect(std::size_t item) const;
    // The part of the view in sight in the window's page.
    QRect sight() const;
    // The item the keyboard has reached on this page, if any.
    std::optional<std::size_t> currentItem() const { return m_current; }
    // Takes the keyboard to the page's first item, or its last, where the page has items.
    void enter(bool atEnd);
    // Takes the keyboard to `item` and scrolls the window's page to bring it to the top of the
    // sight, as a key for a section does.
    void enterAtTop(std::size_t item);

    // Where the top of the sight is on the page: at an item, this far down it as a share of its
    // height. None where the page begins below the top of the sight.
    struct Place {
        std::size_t item;
        qreal share;
    };
    std::optional<Place> placeAtTop() const;
    // Scrolls the window's page to bring `place` to the top of the sight, as the page is now
    // laid out: after a new font, the same place of the steps is in sight.
    void scrollTo(const Place& place);

    // The current item's place, which the window's page brings into sight when Tab comes to the
    // view, as it does a field's text cursor.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A key asked for an item before the first (`end` false) or after the last.
    void edgeReached(bool end);
    // Ctrl+C on `item`, or Ctrl+Shift+C, where `item` is none.
    void copyAsked(std::optional<std::size_t> item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    StepsPage::Style pageStyle() const;
    void showPage(std::unique_ptr<StepsPage> page);
    // Lays the page out anew, draws it, and tells screen readers its items are new.
    void refresh();
    // Under each wide block in sight, the bar that scrolls it.
    void placeBars();
    QScrollBar* blockBar(std::size_t index);
    int blockBarStep() const;
    // Makes `item` the current one, in sight, and tells screen readers it has the focus.
    void reach(std::size_t item);
    // Scrolls the window's page so that `rect` of the view is in sight, its top where it is
    // taller than the sight.
    void bringIntoSight(const QRect& rect);
    std::size_t itemAPageAway(std::size_t from, int direction) const;
    QRect focusMarkRect(std::size_t item) const;
    QRect markedRect(std::size_t item) const;
    // Sent after Qt's own focus event for the view on focus-in, and after the page has brought
    // the view into sight: the current item is brought whole into sight, and a screen reader
    // speaks it after the view.
    void showCurrent();
    void announceCurrent();

    std::unique_ptr<StepsPage> m_page;
    unsigned m_pageNumber = 0;
    QScrollArea* m_area = nullptr;
    std::vector<QScrollBar*> m_blockBars;  // made as blocks come into sight, kept for others
    std::vector<std::size_t> m_barItems;   // the block each bar shown scrolls
    std::optional<std::size_t> m_current;
};

}  // namespace companion_window
