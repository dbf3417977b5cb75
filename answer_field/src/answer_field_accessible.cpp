/*
 * Presents an answer field to assistive technology as an editable text, through Qt's accessibility
 * interfaces. Installing registers a factory, which Qt then calls with an object and which builds
 * an adapter for answer fields alone. The adapter keeps no text, cursor or selection of its own:
 * it asks the widget on each call and passes edits on to it. Character and word lookups share one
 * path, which checks the offset, runs the search it is given and reports the range found together
 * with its text.
 */
#include "answer_field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "answer_field/answer_field.h"
#include "answer_field/text_boundaries.h"

namespace answer_field {
namespace {

class AccessibleAnswerField : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit AccessibleAnswerField(AnswerField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The result travels as void*, so each cast must name the exact base asked for: with several
    // bases, each lies at its own address within the object, and a pointer to the wrong one would
    // be misread by Qt.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The typed text is the Value; other kinds, such as the name and description, come from the
    // widget's own accessible properties.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? field()->text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            field()->setText(text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }

    // There is at most one selection, at index 0. Any other index, or no selection, gives the
    // empty range 0 to 0; a selection starting at 2 with length 3 gives 2 to 5, the end being
    // exclusive.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = static_cast<int>(field()->selectionStart());
            *end = static_cast<int>(field()->selectionStart() + field()->selectionLength());
        }
    }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }

    // With room for a single selection, adding one replaces the one already there.
    void addSelection(int start, int end) override { setSelection(0, start, end); }

    void removeSelection(int index) override {
        if (index == 0) {
            field()->deselect();
        }
    }

    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            field()->setSelection(start, end);
        }
    }

    int cursorPosition() const override { return static_cast<int>(field()->cursorPosition()); }

    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        // A reversed range reads as empty. Without the lower bound, start 5 and end 4 would pass
        // -1 to mid(), which means everything up to the end.
        return field()->text().mid(start, std::max(0, end - start));
    }

    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    // Characters and words are found in a slice around the offset, never in the whole text, which
    // may hold megabytes; any other unit is the field's one line.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (!bounded(boundary)) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        }
        return unitText(offset, start, end,
                        [&](const QString& text) { return unitAt(text, offset, boundary); });
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (!bounded(boundary)) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        }
        return unitText(offset, start, end, [&](const QString& text) {
            // Steps back from the start of the unit at the offset, not from the offset itself. In
            // "one two" with offset 5, the word starts at 4, so the unit holding position 3 is the
            // answer. A unit starting at 0 has nothing before it and gives an empty range.
            const qsizetype at = unitAt(text, offset, boundary).start;
            if (at == 0) {
                return TextRange{};
            }
            return boundary == QAccessible::CharBoundary ? TextRange{previousGrapheme(text, at), at}
                                                         : wordAt(text, at - 1);
        });
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (!bounded(boundary)) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        }
        return unitText(offset, start, end, [&](const QString& text) {
            // The end of one unit is where the next begins, so a second lookup from there finds
            // it. At the end of the text there is no next unit, and the range is empty at that
            // position.
            const qsizetype after = unitAt(text, offset, boundary).end;
            return after < text.size() ? unitAt(text, after, boundary) : TextRange{after, after};
        });
    }

    QRect characterRect(int offset) const override {
        const QRect shown = field()->characterRect(offset);
        // Accessibility works in screen coordinates and the field in its own, so the rectangle is
        // shifted by the field's screen origin. A null rectangle is returned unshifted, so it
        // carries no misleading position.
        return shown.isNull() ? shown : shown.translated(field()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        return static_cast<int>(field()->positionAt(field()->mapFromGlobal(point)));
    }

    // The field scrolls to where the cursor goes: the substring's start.
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }

    // Plain text: the same attributes everywhere.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Deleting replaces a range with nothing and inserting replaces an empty range, so all three
    // edits here go through the field's replace().
    void deleteText(int start, int end) override { field()->replace(start, end, {}); }

    void insertText(int offset, const QString& text) override {
        field()->replace(offset, offset, text);
    }

    void replaceText(int start, int end, const QString& text) override {
        field()->replace(start, end, text);
    }

private:
    // The cast is unchecked; it holds because the constructor takes nothing but an AnswerField.
    AnswerField* field() const { return static_cast<AnswerField*>(widget()); }

    static bool bounded(QAccessible::TextBoundaryType boundary) {
        return boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary;
    }

    // The character, or the word or run of spaces and punctuation, at `offset`.
    static TextRange unitAt(const QString& text, qsizetype offset,
                            QAccessible::TextBoundaryType boundary) {
        if (boundary == QAccessible::WordBoundary) {
            return wordAt(text, offset);
        }
        // A character range starts at the offset given, without moving back to the start of a
        // grapheme.
        return {offset, nextGrapheme(text, offset)};
    }

    // Runs `find` on the field's text and turns its range into the returned string and both out
    // parameters. `find` is called only with a non-empty text and an offset already checked, so
    // the searches passed in need no checks of their own for these.
    template <typename Find>
    QString unitText(int offset, int* start, int* end, Find find) const {
        const QString& text = field()->text();
        // An offset equal to the size is valid, as the cursor can stand after the last character.
        // Outside that, -1 for both ends marks the failure, unlike an empty text, which gives 0 to
        // 0.
        if (offset < 0 || offset > text.size()) {
            *start = *end = -1;
            return {};
        }
        const TextRange found = text.isEmpty() ? TextRange{} : find(text);
        *start = static_cast<int>(found.start);
        *end = static_cast<int>(found.end);
        return text.mid(found.start, found.end - found.start);
    }
};

// Returning null for other objects leaves them to Qt's other factories and its built-in
// interfaces.
QAccessibleInterface* answerFieldInterface(const QString&, QObject* object) {
    if (auto* field = qobject_cast<AnswerField*>(object)) {
        return new AccessibleAnswerField(field);
    }
    return nullptr;
}

}  // namespace

void installAnswerFieldAccessibility() {
    // A local static is initialised on the first call alone, so further calls do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(answerFieldInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace answer_field
