/*
 * Turns mouse, focus, drag and clipboard events into changes of the text, cursor or selection, and
 * paints the result. A change is made in m_content first and then passes through changed(), which
 * marks the laid-out slice stale, restarts the blink, asks for a repaint and tells screen readers.
 * Layout is lazy: slice() lays the text out anew only when it is next asked for. Scrolling waits
 * for paintEvent(), so points and rectangles are worked out against the scroll of the last paint.
 * Code that alters what is shown must mark the slice stale before it uses any geometry.
 */
#include "answer_field/answer_field.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>

#include "answer_field_accessible.h"
#include "answer_field_menu.h"

namespace answer_field {
namespace {

// Qt's line edit keeps these margins between its contents and its line of text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// A drag that strays further than this above or below where it began selects to the text's start
// or end, as in Qt's line edit.
constexpr int QuickSelectionReach = 10;

}  // namespace

AnswerField::AnswerField(QWidget* parent) : QWidget(parent) {
    installAnswerFieldAccessibility();
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    // Lets Qt merge key presses that arrive faster than they are handled, so one key event may
    // carry several characters.
    setAttribute(Qt::WA_KeyCompression);
    // Move events now arrive with no button down as well, which is why mouseMoveEvent() checks for
    // the left button.
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MacShowFocusRect);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this,
            &AnswerField::restartBlink);
}

void AnswerField::setText(const QString& text) {
    // Built before m_content is overwritten, since it needs the old text; screen readers then hear
    // the whole old text removed and the new one inserted at 0.
    const TextChange change{0, m_content.text(), text};
    m_content.setText(text);
    changed(&change);
}

void AnswerField::setSelection(qsizetype anchor, qsizetype cursor) {
    m_content.setSelection(anchor, cursor);
    changed(nullptr);
}

void AnswerField::selectAll() {
    m_content.selectAll();
    changed(nullptr);
}

void AnswerField::undo() {
    // With no step to take back there is no change, so neither a repaint nor a report follows.
    if (const std::optional<TextChange> change = m_content.undo()) {
        changed(&*change);
    }
}

void AnswerField::redo() {
    if (const std::optional<TextChange> change = m_content.redo()) {
        changed(&*change);
    }
}

void AnswerField::cut() {
    // Without a selection the clipboard keeps what it had. The copy has to come first, because
    // del() takes the selected text away.
    if (hasSelectedText()) {
        copy();
        del();
    }
}

void AnswerField::del() {
    if (hasSelectedText()) {
        edit(selectionStart(), m_content.selectionEnd(), {}, EditKind::Other);
    }
}

void AnswerField::replace(qsizetype start, qsizetype end, const QString& with) {
    edit(start, end, with, EditKind::Other);
}

void AnswerField::edit(qsizetype start, qsizetype end, const QString& with, EditKind kind) {
    // The change that AnswerText returns is passed on rather than the arguments, as it holds the
    // removed text that screen readers are told of.
    const TextChange change = m_content.replace(start, end, with, kind);
    changed(&change);
}

// Deletes between the cursor and `position`, on whichever side it lies: with the cursor at 5, a
// position of 2 deletes [2, 5) and one of 8 deletes [5, 8). A selection takes precedence, and then
// both `position` and `kind` are ignored.
void AnswerField::deleteTo(qsizetype position, EditKind kind) {
    if (hasSelectedText()) {
        del();
    } else {
        const qsizetype cursor = cursorPosition();
        edit(std::min(cursor, position), std::max(cursor, position), {}, kind);
    }
}

void AnswerField::moveCursor(qsizetype position, bool select) {
    m_content.moveCursor(position, select);
    changed(nullptr);
}

void AnswerField::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // An empty clipboard still deletes a selection, but with nothing selected it makes no edit.
    // Without a selection both ends are the cursor, so the text is inserted there.
    if (!pasted.isEmpty() || hasSelectedText()) {
        edit(selectionStart(), m_content.selectionEnd(), pasted, EditKind::Other);
    }
}

void AnswerField::copyTo(QClipboard::Mode mode) const {
    if (hasSelectedText()) {
        QGuiApplication::clipboard()->setText(selectedText(), mode);
    }
}

void AnswerField::changed(const TextChange* change) {
    // Has to come before restartBlink(), which asks for the cursor's rectangle and so lays the
    // slice out; with the old layout still taken as good, that would be the place of the old
    // cursor.
    m_sliceStale = true;
    // With nothing selected both ends equal the cursor, so a plain move from 3 to 4 counts as a
    // change here too and has the cursor's visibility decided again.
    if (m_selection.start != selectionStart() || m_selection.end != m_content.selectionEnd()) {
        selectionChanged();
    }
    restartBlink();
    update();
    if (change != nullptr && QAccessible::isActive()) {
        const int at = static_cast<int>(change->position);
        // Removal is told before insertion, both at the same position, so that a listener applying
        // them in turn arrives at the new text.
        if (!change->removed.isEmpty()) {
            QAccessibleTextRemoveEvent removed(this, at, change->removed);
            QAccessible::updateAccessibility(&removed);
        }
        if (!change->inserted.isEmpty()) {
            QAccessibleTextInsertEvent inserted(this, at, change->inserted);
            QAccessible::updateAccessibility(&inserted);
        }
    }
    // While a report is queued by focusInEvent() nothing is told here; the queued call reads the
    // cursor and selection as they are when it runs.
    if (!m_reportQueued) {
        reportCursor();
    }
}

void AnswerField::reportCursor() {
    m_reportQueued = false;
    const qsizetype cursor = cursorPosition();
    const TextRange selection = hasSelectedText()
                                    ? TextRange{selectionStart(), m_content.selectionEnd()}
                                    : TextRange{-1, -1};
    const bool cursorMoved = cursor != m_reportedCursor;
    const bool selectionMoved =
        selection.start != m_reportedSelection.start || selection.end != m_reportedSelection.end;
    // Remembered even while no screen reader listens, so that one started later hears only of
    // moves made after that.
    m_reportedCursor = cursor;
    m_reportedSelection = selection;
    if (!QAccessible::isActive()) {
        return;
    }
    // The second case is a selection whose ends stay while the cursor changes sides: after
    // setSelection(2, 5), setSelection(5, 2) leaves the range at 2 to 5 but moves the cursor from
    // 5 to 2. A selection just dropped is told as -1 to -1.
    if (selectionMoved || (cursorMoved && hasSelectedText())) {
        QAccessibleTextSelectionEvent selected(this, static_cast<int>(selection.start),
                                               static_cast<int>(selection.end));
        selected.setCursorPosition(static_cast<int>(cursor));
        QAccessible::updateAccessibility(&selected);
    } else if (cursorMoved) {
        QAccessibleTextCursorEvent moved(this, static_cast<int>(cursor));
        QAccessible::updateAccessibility(&moved);
    }
}

void AnswerField::selectionChanged() {
    m_selection = {selectionStart(), m_content.selectionEnd()};
    if (!hasSelectedText()) {
        m_cursorVisible = hasFocus();
        return;
    }
    const QStyleOptionFrame option = panelOption();
    m_cursorVisible =
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this) != 0;
}

// The cursor shows at once after any change and blinks at the desktop's pace while focused; at a
// flash time of 0 it holds still.
void AnswerField::restartBlink() {
    m_cursorOn = true;
    const int flashTime = QApplication::cursorFlashTime();
    // The flash time covers one phase on and one off, so 1000 ms toggles the cursor every 500 ms.
    // Below 2 the halved interval would be 0, and the timer would fire without pause.
    if (hasFocus() && flashTime >= 2) {
        m_blink.start(flashTime / 2, this);
    } else {
        m_blink.stop();
    }
    // An unfocused field skips this, since finding the rectangle may lay out the whole slice.
    if (hasFocus()) {
        update(cursorRect());
    }
}

void AnswerField::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_blink.timerId()) {
        m_cursorOn = !m_cursorOn;
        update(cursorRect());
    } else if (event->timerId() == m_tripleClick.timerId()) {
        // A QBasicTimer repeats until stopped; stopping it at its first tick ends the time in
        // which a third click counts.
        m_tripleClick.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

QStyleOptionFrame AnswerField::panelOption() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    // Set after initFrom(), which fills in the widget's whole rectangle, so that contents margins
    // stay outside the frame.
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect AnswerField::textArea() const {
    const QStyleOptionFrame option = panelOption();
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

QRect AnswerField::lineRect() const {
    const QRect area = textArea();
    const int height = slice().textHeight();
    // The added 1 puts an odd spare pixel above the text: an area 20 high and a line of 15 give
    // (20 - 15 + 1) / 2 = 3 above and 2 below.
    const int top = area.y() + (area.height() - height + 1) / 2;
    return {area.x() + HorizontalMargin, top, area.width() - 2 * HorizontalMargin, height};
}

const VisibleSlice& AnswerField::slice() const {
    // The layout is kept between calls, so a blink, which leaves the flag alone, costs no new one.
    // Whatever alters the text, cursor, composed text or font has to set the flag, or the old
    // layout goes on being drawn and measured.
    if (m_sliceStale) {
        const ShownText shown{m_content.text(), m_content.cursor(), m_preedit,
                              m_preeditCursor,  m_preeditFormats,   m_content.isRightToLeft()};
        m_slice.lay(shown, font());
        m_sliceStale = false;
    }
    return m_slice;
}

// Qt's line edit's: a little wider than the cursor, so that no trace of it is left.
QRect AnswerField::cursorRect() const {
    const QRect line = lineRect();
    const int x = line.x() + qRound(slice().cursorX());
    // Raised by as much as a fallback font's ascent exceeds the field's own, as paintEvent() does:
    // ascents of 14 and 11 move the top up by 3. The two must agree, or a blink would repaint the
    // wrong strip.
    const int top = line.y() - (slice().ascent() - fontMetrics().ascent());
    return {x - 5, top, 10, slice().lineHeight() + 1};
}

bool AnswerField::showsCursor() const {
    return m_cursorVisible && m_cursorOn;
}

void AnswerField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame panel = panelOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    // Also brings the layout up to date, through slice(), so it has to precede the scrolling,
    // which uses m_slice directly.
    const QRect line = lineRect();
    // The line edit scrolls as it paints, and so shows only what each paint finds.
    m_slice.scrollToCursor(line.width());
    // The baseline stays where the font puts it when a fallback font's ascent is larger.
    const QPoint topLeft = line.topLeft() - QPoint(0, slice().ascent() - fontMetrics().ascent());
    painter.setPen(palette().text().color());
    const int cursorWidth =
        showsCursor() ? style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel) : 0;
    slice().draw(painter, topLeft, m_content.selectionStart(), m_content.selectionEnd(), palette(),
                 cursorWidth);
}

QRect AnswerField::characterRect(qsizetype position) const {
    const VisibleSlice& shown = slice();
    if (position < shown.start() || position >= shown.end()) {
        return {};
    }
    const QRect line = lineRect();
    // A character of right-to-left text ends left of where it starts.
    const qreal start = shown.xOf(position);
    // Measured to the next grapheme, not the next code unit, so that a surrogate pair or a letter
    // with combining marks gets one rectangle around all of it.
    const qreal end = shown.xOf(nextGrapheme(m_content.text(), position));
    // In right-to-left text a start at 50 and an end at 42 give a rectangle 8 wide from 42, not
    // one of negative width.
    const qreal left = std::min(start, end);
    return {line.x() + qRound(left), line.y(), qRound(std::max(start, end) - left), line.height()};
}

qsizetype AnswerField::positionAt(QPoint point) const {
    // Only the horizontal place counts, so a point above or below the line still gives a position.
    return slice().positionAt(point.x() - lineRect().x());
}

QSize AnswerField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // With a font 17 high and small icons of 16, this is max(17, max(14, 14)) + 2 = 19; the icon
    // size matters only for small fonts.
    const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2 * VerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin;
    const QStyleOptionFrame option = panelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize AnswerField::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * VerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    const QStyleOptionFrame option = panelOption();
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

void AnswerField::mousePressEvent(QMouseEvent* event) {
    // The selection is left alone, so that the context menu's commands can act on it.
    if (event->button() == Qt::RightButton) {
        return;
    }
    m_pressedAt = event->position().toPoint();
    // Qt delivers the second press of a double click to mouseDoubleClickEvent(), so a press found
    // here while the timer runs is a further one.
    if (event->button() == Qt::LeftButton && m_tripleClick.isActive() &&
        (event->position().toPoint() - m_doubleClickAt).manhattanLength() <
            QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveCursor(positionAt(event->position().toPoint()),
               event->modifiers().testFlag(Qt::ShiftModifier));
}

void AnswerField::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const QPoint at = event->position().toPoint();
    // For a press at y = 20, a pointer above 10 selects to the text's start and one below 30 to
    // its end; from 10 to 30 the selection follows it along the line.
    if (at.y() < m_pressedAt.y() - QuickSelectionReach) {
        moveCursor(0, true);
    } else if (at.y() > m_pressedAt.y() + QuickSelectionReach) {
        moveCursor(m_content.size(), true);
    } else {
        moveCursor(positionAt(at), true);
    }
}

void AnswerField::mouseReleaseEvent(QMouseEvent* event) {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // A click that selected nothing leaves the desktop's selection as it was, since copyTo()
        // ignores an empty one.
        copyTo(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        // The middle button's press has already put the cursor under the pointer. Dropping any
        // selection, such as one made with Shift, has the paste insert there and replace nothing.
        deselect();
        pasteFrom(QClipboard::Selection);
    }
}

void AnswerField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const TextRange word =
        doubleClickedWord(m_content.text(), positionAt(event->position().toPoint()));
    // The anchor is the word's start and the cursor its end, so a drag that goes on from here
    // extends from the start.
    setSelection(word.start, word.end);
    if (QGuiApplication::clipboard()->supportsSelection()) {
        copyTo(QClipboard::Selection);
    }
    m_doubleClickAt = event->position().toPoint();
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
}

// Tab and Backtab select the text they come to, as in any line edit; the selection stays while
// another window or a menu has the keyboard. Screen readers hear of that selection only after Qt
// has told them of the focus, once this handler has returned: Orca takes a cursor move in a text
// it does not know as focused for a silent move of the focus there, and then drops the focus
// event, leaving the field's name and question unsaid.
void AnswerField::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText()) {
        if (!m_reportQueued) {
            // Set before selectAll(), whose changed() would otherwise report the selection at
            // once. It also keeps a second call from being queued while one waits.
            m_reportQueued = true;
            QMetaObject::invokeMethod(this, &AnswerField::reportCursor, Qt::QueuedConnection);
        }
        selectAll();
    }
    // Comes after selectAll(), which may have hidden the cursor where the style shows none with a
    // selection.
    m_cursorVisible = true;
    restartBlink();
    update();
}

void AnswerField::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        deselect();
    }
    // Follows deselect(), which goes through selectionChanged() and restartBlink(), so that what
    // is set here is what stands.
    m_cursorVisible = false;
    m_blink.stop();
    m_cursorOn = true;
    update();
}

void AnswerField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = newEditingMenu(*this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, so the menu outlives this handler and deletes itself when closed.
    // The focus it takes has the popup reason, for which focusOutEvent() keeps the selection.
    menu->popup(event->globalPos());
}

void AnswerField::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends no moves and no drop for a drag that is not accepted here.
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

// The cursor follows a dragged text to where it would drop.
void AnswerField::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText()) {
        moveCursor(positionAt(event->position().toPoint()), false);
        // Set after moveCursor(), which may have set it to whether the field has focus; during a
        // drag from elsewhere it often has none.
        m_cursorVisible = true;
        event->acceptProposedAction();
    }
}

void AnswerField::dragLeaveEvent(QDragLeaveEvent*) {
    m_cursorVisible = hasFocus();
    update();
}

void AnswerField::dropEvent(QDropEvent* event) {
    m_cursorVisible = hasFocus();
    const QString dropped = event->mimeData()->text();
    if (dropped.isEmpty()) {
        // No edit follows to ask for a repaint, and the cursor shown for the drag may have to go.
        update();
        return;
    }
    const qsizetype at = positionAt(event->position().toPoint());
    event->acceptProposedAction();
    // Inserts at the drop point and replaces nothing, as a step of undo of its own.
    edit(at, at, dropped, EditKind::Other);
}

void AnswerField::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
            // The layout was made with the old font, so it can be neither painted nor measured any
            // more.
            m_sliceStale = true;
            update();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void AnswerField::resizeEvent(QResizeEvent* event) {
    // No update() is needed, as Qt repaints a resized widget; that paint scrolls the cursor into
    // the new width.
    m_sliceStale = true;
    QWidget::resizeEvent(event);
}

}  // namespace answer_field
