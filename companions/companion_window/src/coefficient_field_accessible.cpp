/*
 * Gives assistive technology a text interface to a coefficient field. Qt hands each object's class
 * name to the installed factory, which makes an interface for the fields and declines anything
 * else. The interface keeps no copy of the text, cursor or selection: it asks the field at each
 * call, so its answers follow the field's present state. Changes go through the line edit's own
 * methods, and positions are converted between the field's coordinates and the screen's on the
 * way.
 */
#include "coefficient_field_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "coefficient_field.h"

namespace companion_window {
namespace {

class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit FieldInterface(CoefficientField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The casts matter: each base class has its own address within the object, and the caller
    // turns the returned void pointer straight into the interface it asked for. Returning plain
    // `this` would give it the wrong one.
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
        // Both flags are set from the same question at each call, so they stay opposite when the
        // field is made read-only later.
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The description is the field's own, never its tooltip, which shows the reason with its
    // quotes and would be read while the field holds its description back.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return field()->text();
        if (kind == QAccessible::Description) return field()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, number 0. For another index, or with nothing
        // selected, the caller gets the empty range 0 to 0.
        if (index != 0 || !field()->hasSelectedText()) return;
        *start = field()->selectionStart();
        *end = field()->selectionEnd();
    }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // Replaces the present selection, as there cannot be a second one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // Accessibility gives an end, the line edit wants a length: from 1 to 3 becomes start 1,
        // length 2.
        if (index == 0) field()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        // Without the lower bound, an end one before the start would give a length of -1, which
        // `mid` takes as everything up to the end of the text.
        return field()->text().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    QRect characterRect(int offset) const override {
        const QRect shown = field()->characterRect(offset);
        // A null rectangle means there is no character at that offset, and is passed on unmoved so
        // that it does not gain a place on the screen.
        return shown.isNull() ? shown : shown.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // The field scrolls to where the cursor goes: the substring's start.
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }

    // Plain text: one run of the same attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting end up here too, with an empty text or an empty range. An empty range
    // merely moves the cursor to `start`; otherwise `insert` replaces what was selected, subject
    // to the field's validator. On "1/2", replacing 0 to 1 with "3" gives "3/2".
    void replaceText(int start, int end, const QString& text) override {
        field()->setSelection(start, end - start);
        field()->insert(text);
    }

private:
    // The cast holds because the constructor takes nothing but a CoefficientField.
    CoefficientField* field() const { return static_cast<CoefficientField*>(widget()); }
};

// The name must be the one the meta-object reports, namespace included; if the class is renamed or
// moved and this string is not, fields silently fall back to Qt's own interface. Returning null
// lets Qt go on looking elsewhere, and an interface returned belongs to Qt from then on.
QAccessibleInterface* fieldFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("companion_window::CoefficientField") && object &&
        object->isWidgetType())
        return new FieldInterface(static_cast<CoefficientField*>(object));
    return nullptr;
}

}  // namespace

void installCoefficientFieldAccessibility() {
    // A static local is initialised once, however many fields are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(fieldFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace companion_window
