// One answer field on its own, used as a student uses a line edit: the editing keys, the mouse,
// the clipboard, undo and its bound, an input method's composing and what a screen reader reads;
// and beside Qt's line edit, driven alike, what it draws and what keys, drags, double clicks,
// input methods and its menu do, offscreen in the Windows keyboard scheme and on X11 in the X11
// one; and, row by row with the reason, where the field does otherwise by choice.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QTextCharFormat>
#include <functional>
#include <optional>

#include "answer_field/answer_field.h"
#include "answer_field/answer_text.h"
#include "line_edit_beside.h"

using namespace answer_field;

// Values of test columns travel through Qt's meta-type system, so the list types the rows carry
// are declared to it: key sequences for keys pressed in turn, points for the moves of a drag. The
// macro belongs at global scope, hence its place before the unnamed namespace; the lists of
// Composing and Act follow further down, once those types are complete.
Q_DECLARE_METATYPE(QList<QKeySequence>)
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// Takes the first of the bindings the running platform has for a standard key. The answer depends
// on the platform's theme, so it is asked for inside the test functions, once the application
// exists, and the same row may press different keys offscreen and on X11. A standard key the
// platform binds to nothing gives an empty sequence.
QKeySequence key(QKeySequence::StandardKey key) {
    return QKeySequence(key);
}

// The keyboard scheme the tests run under: Qt's offscreen platform takes the Windows one, and X11
// with no desktop's own theme, as tools/with-x11-desktop has it, the X11 one.
QString keyboardScheme() {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen") {
        return QStringLiteral("windows");
    }
    // Any other platform gives an empty name, which equals no row's scheme: arrowsOnASelection
    // then skips its rows instead of checking them against rules that may not hold there.
    return platform == u"xcb" ? QStringLiteral("x11") : QString();
}

// What screen readers are told of one object while it lives, an event a line, in the order told.
class ToldScreenReaders {
public:
    // The update handler is a plain function with no argument of the caller's own, so the recorder
    // is reached through a static pointer. That pointer is set before the handler is installed, so
    // that the first event already finds it. Tests make the recorder after setting the text and
    // the selection, which keeps that preparation out of `events`.
    explicit ToldScreenReaders(QObject* object) : m_object(object) {
        s_current = this;
        QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }

    // The handler goes first and the pointer after it, the reverse of the constructor. While the
    // handler is installed Qt hands events to it in place of the platform's own accessibility;
    // taking it out puts that path back.
    ~ToldScreenReaders() {
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }

    QStringList events;

private:
    static void record(QAccessibleEvent* event) {
        // Events of other objects, such as the window around the field, are dropped by comparing
        // addresses, so the expected lists speak of the watched object alone. The null check
        // covers an event that comes when no recorder is set.
        if (s_current == nullptr || event->object() != s_current->m_object) {
            return;
        }
        QString told;
        switch (event->type()) {
            case QAccessible::Focus:
                told = QStringLiteral("focus");
                break;
            case QAccessible::TextCaretMoved:
                // The event's type fixes its class, and the casts in this switch rest on that; a
                // new case has to cast to the class that belongs to its type.
                told = QStringLiteral("cursor %1")
                           .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
                break;
            case QAccessible::TextSelectionChanged: {
                // A selection event is also a cursor event, so one line tells both. With nothing
                // selected its ends are -1, which is why a selection that goes away reads
                // "selection -1..-1 cursor 1".
                const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
                told = QStringLiteral("selection %1..%2 cursor %3")
                           .arg(selection->selectionStart())
                           .arg(selection->selectionEnd())
                           .arg(selection->cursorPosition());
                break;
            }
            case QAccessible::TextInserted: {
                // The text and its place are both written down, so that a row checks what is read
                // aloud as well as where. Typing "7" over the "12" of "123" gives "remove '12' at
                // 0" and then "insert '7' at 0".
                const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
                told = QStringLiteral("insert '%1' at %2")
                           .arg(inserted->textInserted())
                           .arg(inserted->changePosition());
                break;
            }
            case QAccessible::TextRemoved: {
                const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
                told = QStringLiteral("remove '%1' at %2")
                           .arg(removed->textRemoved())
                           .arg(removed->changePosition());
                break;
            }
            default:
                // Events of other types leave no line. A replacement told as a single update event
                // instead of a removal and an insertion would therefore show as lines missing from
                // the list.
                return;
        }
        s_current->events.append(told);
    }

    // One recorder can be in use at a time: a second would take this pointer over, and its end
    // would clear it for both.
    static inline ToldScreenReaders* s_current = nullptr;
    // Not owned, and used for nothing but the comparison of addresses in record().
    QObject* m_object;
};

// What an input method sends: a composed text and where its cursor is in it, or a commit that may
// replace text around the cursor, or a selection it works out from the surrounding text it was
// told of. Its positions are, as an input method's are, relative to what the widget told it.
struct Composing {
    QString preedit;
    // Within the composed text; none where the input method leaves the cursor at its end.
    std::optional<int> preeditCursor;
    // Sent as a cursor attribute of length 0, which is how an input method asks for no cursor to
    // be drawn. Where no position is given with it, send() puts 0.
    bool cursorHidden = false;
    QString commit;
    // Counted from the cursor, negative for text before it. With "abc" and the cursor at 3, -2 and
    // a length of 1 name the "b", so that committing "X" gives "aXc".
    int replaceFrom = 0;
    int replaceLength = 0;
    // The start, from the cursor, and the length of a selection.
    std::optional<QPair<int, int>> selection;

    // Used for the messages of compareSteps alone. A selection is named by its numbers; a step
    // without one by both its composed and its committed text, either of which may be empty.
    QString name() const {
        return selection
                   ? QStringLiteral("selecting %1+%2").arg(selection->first).arg(selection->second)
                   : QStringLiteral("composing '%1', committing '%2'").arg(preedit, commit);
    }
};

// These three builders each fill in one kind of step and leave the other members at their
// defaults, from which send() tells what to put into the event. A new member needs a default that
// means "not sent".
Composing composing(const QString& preedit, std::optional<int> cursor = std::nullopt,
                    bool cursorHidden = false) {
    Composing step;
    step.preedit = preedit;
    step.preeditCursor = cursor;
    step.cursorHidden = cursorHidden;
    return step;
}

Composing committing(const QString& commit, int replaceFrom = 0, int replaceLength = 0) {
    Composing step;
    step.commit = commit;
    step.replaceFrom = replaceFrom;
    step.replaceLength = replaceLength;
    return step;
}

// The start is kept relative to the cursor, as it cannot be turned into the position an input
// method sends until the widget has been asked where its cursor is; send() does that.
Composing selecting(int fromCursor, int length) {
    Composing step;
    step.selection = QPair<int, int>(fromCursor, length);
    return step;
}

// Turns a step into one event and delivers it before returning, so that driven() can look at the
// widget straight afterwards. It takes a plain QWidget, so the field and the line edit get events
// built by the same code.
void send(QWidget& widget, const Composing& step) {
    QList<QInputMethodEvent::Attribute> attributes;
    if (!step.preedit.isEmpty()) {
        // Composed text is underlined, as input methods show it.
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        // The format's start and length count within the composed text, not within the widget's.
        // VisibleSlice::lay moves them behind the text before the cursor when it hands them to the
        // layout.
        attributes.append(
            {QInputMethodEvent::TextFormat, 0, static_cast<int>(step.preedit.size()), underlined});
    }
    if (step.preeditCursor || step.cursorHidden) {
        // The attribute's start is the place within the composed text and its length tells whether
        // the cursor shows: composing "abc" with the cursor at 1 sends 1 and 1, with a hidden
        // cursor at 0 it sends 0 and 0. When neither was asked for nothing is sent, and the
        // cursor's place is left to the widget.
        attributes.append(
            {QInputMethodEvent::Cursor, step.preeditCursor.value_or(0), step.cursorHidden ? 0 : 1});
    }
    if (step.selection) {
        // A selection's start counts in the surrounding text the widget tells the input method of.
        // The field may tell a slice where the line edit tells all, so the same cursor can have
        // different numbers in the two; asking each widget just before sending makes the step mean
        // the same place in both. With the cursor told as 5, a step of -4 and 2 selects from 1 to
        // 3.
        const int cursor = widget.inputMethodQuery(Qt::ImCursorPosition).toInt();
        attributes.append(
            {QInputMethodEvent::Selection, cursor + step.selection->first, step.selection->second});
    }
    QInputMethodEvent event(step.preedit, attributes);
    // An empty commit still has to be set when it replaces something, since that is how an input
    // method deletes text. A `replaceFrom` without a length or a text has no effect.
    if (!step.commit.isEmpty() || step.replaceLength > 0) {
        event.setCommitString(step.commit, step.replaceFrom, step.replaceLength);
    }
    QCoreApplication::sendEvent(&widget, &event);
}

// One thing done to either widget: a key, a call, an input method's event. Where the two name a
// call differently, each has its own.
struct Act {
    // Used as the label of a step. The two functions below are called through a pointer to member,
    // which is how one loop can drive either widget.
    QString name;
    std::function<void(QLineEdit&)> onLine;
    std::function<void(AnswerField&)> onField;
};

// For what both widgets do by the same call. The callable is stored twice, once for each widget's
// type, so it has to accept both: either a generic lambda or one taking a QWidget.
template <typename Do>
Act acting(const QString& name, Do act) {
    return {name, act, act};
}

Act pressing(const QKeySequence& key) {
    // The key is captured by value because the act outlives this call: it is stored in a row's
    // data and run later, when the row's test is.
    return acting(key.toString(), [key](QWidget& edit) { QTest::keySequence(&edit, key); });
}

// The widget's context menu, entry by entry in order: whether each is enabled, and where the
// separators are. Qt's line edit names no entries, so they are told apart by their places.
QStringList menuEntries(QWidget& widget) {
    // Asks for the menu with an event, as a right click at the widget's middle would, and finds
    // what came up through the application's active popup. The widget has to be in a visible
    // window, with no other popup open. An empty list means that no menu appeared.
    const QPoint middle = widget.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, middle, widget.mapToGlobal(middle));
    QCoreApplication::sendEvent(&widget, &request);
    // The cast gives null both when there is no popup and when the popup is something other than a
    // menu, so the loop below runs on a menu or not at all.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    if (menu == nullptr) {
        return entries;
    }
    for (const QAction* action : menu->actions()) {
        // The separator is tested first because it is an action too and would otherwise be listed
        // as enabled or not. Keeping separators in the list means that a group moved or left out
        // shows as a difference.
        entries.append(action->isSeparator() ? QStringLiteral("-")
                       : action->isEnabled() ? QStringLiteral("on")
                                             : QStringLiteral("off"));
    }
    // Closed once its actions have been read: a menu left open would still be the active popup
    // when the next widget is asked for its own.
    menu->close();
    return entries;
}

}  // namespace

// Both types live in the unnamed namespace above, which has to be closed before the macro can name
// their lists at global scope.
Q_DECLARE_METATYPE(QList<Composing>)
Q_DECLARE_METATYPE(QList<Act>)

class AnswerFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AnswerField> m_field;

    // The middle of the boundary before `position`, in the field's coordinates.
    QPoint boundary(qsizetype position) const {
        // The left edge of a character is the boundary before it in left-to-right text, and the
        // middle of its height keeps the point on the line. The character must be in view: for one
        // scrolled out of the field, characterRect may give a null rectangle, as mouseDragScrolls
        // allows for.
        const QRect character = m_field->characterRect(position);
        return {character.left(), character.center().y()};
    }

    // Qt tells screen readers nothing where the platform's accessibility is off, as it is
    // offscreen; tools/with-screen-reader turns it on, and there the tests of what they are told
    // must run.
    static bool noScreenReaderListens() {
        // The variable is the way to insist: where it is set and accessibility is nevertheless
        // off, this is false, so the tests run and fail instead of being skipped unnoticed.
        return !QAccessible::isActive() && !qEnvironmentVariableIsSet("SCREEN_READER_LOG");
    }

private Q_SLOTS:
    // Runs before each data row, so each begins with a new field: no text, no history, no
    // selection. Keys and focus events reach a widget of the active window, so the window is
    // waited for first and the field takes the focus after that; where the wait fails, the row's
    // test does not run.
    void init() {
        m_field = std::make_unique<AnswerField>();
        m_field->resize(200, 21);
        m_field->show();
        m_field->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_field.get()));
        m_field->setFocus();
    }

    // Runs after each row, failed or not. The field goes before the next is made, and the
    // clipboard is emptied because it belongs to the application and not to the field: text left
    // there would be what a later row pastes, or would change which menu entries are enabled.
    void cleanup() {
        m_field.reset();
        QGuiApplication::clipboard()->clear();
    }

    void drawnAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        // Where the cursor goes once the text was drawn, or -1.
        QTest::addColumn<int>("cursorThen");
        // With the keyboard, each in turn, and the cursor held still.
        QTest::addColumn<bool>("focused");

        // Twenty digits are wider than the 49 pixels of the widgets, so with the cursor at the
        // end, where setText leaves it, both have to scroll.
        const QString longAnswer = QStringLiteral("12345678901234567890");
        QTest::newRow("empty") << "" << 0 << 0 << -1 << false;
        QTest::newRow("an answer") << "13" << 0 << 0 << -1 << false;
        QTest::newRow("scrolled to its end") << longAnswer << 0 << 0 << -1 << false;
        // Position 12 lies left of what is in view when the end is shown, so the widgets scroll
        // back just as far as they must. This row and the next need the first picture taken before
        // the cursor moves, as the scroll they check starts from the one that picture settled.
        QTest::newRow("scrolled back a little") << longAnswer << 0 << 0 << 12 << false;
        QTest::newRow("scrolled back to its start") << longAnswer << 0 << 0 << 0 << false;
        QTest::newRow("selected") << "12 34" << 0 << 2 << -1 << false;
        QTest::newRow("selected across the edge") << longAnswer << 3 << 12 << -1 << false;
        // Two of these characters are more than one QChar: the emoji is a pair of surrogates, and
        // the last letter an "e" with a combining accent. A layout cut or measured by the QChar
        // would draw them otherwise.
        QTest::newRow("accents and a pair of surrogates")
            << QStringLiteral("é€😀 e\u0301") << 0 << 0 << -1 << false;
        // In what is laid out, the line feed and U+2028 become spaces while the tab stays a tab,
        // as asDrawn leaves it alone; a space in its place would move the "2".
        QTest::newRow("control characters shown as spaces")
            << QStringLiteral("1\t2\n3\u2028") << 0 << 0 << -1 << false;
        QTest::newRow("focused") << "13" << 0 << 0 << -1 << true;
        QTest::newRow("focused, scrolled back a little") << longAnswer << 0 << 0 << 12 << true;
        QTest::newRow("focused, selected") << longAnswer << 3 << 12 << -1 << true;
    }

    // Beside Qt's line edit, with the same text in the quiz's font and size, the field draws the
    // same pixels, scrolled alike.
    void drawnAsTheLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(int, cursorThen);
        QFETCH(bool, focused);
        // The field made by init() is dropped first, so that its window does not hold the
        // activation the shared window waits for. The tests beside the line edit all begin this
        // way.
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        QLineEdit* line = beside.line;
        AnswerField* field = beside.field;
        // Neither shows a cursor, whose blinking no picture may depend on.
        if (QWidget* focusWidget = QApplication::focusWidget()) {
            // Showing the window may give one of the widgets the focus. The rows without focus
            // need neither to have it, and `compare` checks that they do not.
            focusWidget->clearFocus();
        }
        line->setText(text);
        field->setText(text);
        if (selectionLength > 0) {
            // The line edit takes a start and a length, the field an anchor and a cursor: 3 and 12
            // in the row become 3 to 15 for the field.
            line->setSelection(selectionStart, selectionLength);
            field->setSelection(selectionStart, selectionStart + selectionLength);
        }
        // Focus is given just before the picture because only one widget can have it at a time:
        // each is taken while it is the focused one. setFocus() without a reason is not a move by
        // Tab, so it leaves the selection as it was.
        const auto picture = [focused](QWidget* widget) {
            if (focused) {
                widget->setFocus();
            }
            return widget->grab().toImage();
        };
        const auto compare = [&] {
            // The field's picture is kept while the line edit takes its turn. The focus is checked
            // after each, since two pictures that both lacked a cursor could be equal and prove
            // nothing about the focused rows.
            const QImage fieldPicture = picture(field);
            QCOMPARE(field->hasFocus(), focused);
            const QImage linePicture = picture(line);
            QCOMPARE(line->hasFocus(), focused);
            QCOMPARE(fieldPicture, linePicture);
        };
        compare();
        // The same two widgets go on from the scroll the first comparison left, so this checks the
        // way from one scroll to another and not merely a scroll worked out afresh.
        if (cursorThen >= 0) {
            line->setCursorPosition(cursorThen);
            field->setCursorPosition(cursorThen);
            compare();
        }
    }

    void editedAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<QKeySequence>>("keys");

        using Keys = QList<QKeySequence>;
        const QKeySequence backspace(Qt::Key_Backspace);
        const QKeySequence left = key(QKeySequence::MoveToPreviousChar);
        const QKeySequence right = key(QKeySequence::MoveToNextChar);
        const QKeySequence wordLeft = key(QKeySequence::MoveToPreviousWord);
        const QKeySequence wordRight = key(QKeySequence::MoveToNextWord);
        const QKeySequence wordBack = key(QKeySequence::DeleteStartOfWord);
        const QKeySequence wordForward = key(QKeySequence::DeleteEndOfWord);
        const QKeySequence home = key(QKeySequence::MoveToStartOfLine);
        const QKeySequence end = key(QKeySequence::MoveToEndOfLine);
        // This and the next are the two lengths the scrolling rows use: 20 digits, and ten digits
        // 200 times over, 2000 in all, which is why their cursors start at 20 and 2000, the text's
        // end.
        const QString longAnswer = QStringLiteral("12345678901234567890");
        const QString longerThanASlice = QStringLiteral("0123456789").repeated(200);

        // Words end at full stops, commas and the other punctuation Qt's line edit stops at.
        QTest::newRow("words deleted back through a decimal")
            << "3.5" << 3 << 3 << Keys{wordBack, wordBack, wordBack};
        // By the rules of nextWordStart a digit and a comma are words of different kinds, so the
        // three presses take one character each: "3,5", ",5", "5" and then nothing. Deleting back
        // through "3.5" goes the same way from the other end.
        QTest::newRow("words deleted forward through a decimal comma")
            << "3,5" << 0 << 0 << Keys{wordForward, wordForward, wordForward};
        // The stops, by nextWordStart, are 1, 2, 4, 6 and 7: spaces are passed together with the
        // word before them, and the plus sign is a word of its own. Back from 7, previousWordStart
        // gives 6 and then 4, as it passes the space first and then the word before it.
        QTest::newRow("words right and left through a sum")
            << "1,5 + 2.5" << 0 << 0
            << Keys{wordRight, wordRight, wordRight, wordRight, wordRight, wordLeft, wordLeft};
        // By previousWordStart the stops are 7, 6, 4, 3 and 0. The dollar and the minus sign each
        // stand alone, while the letter E joins the digits before it, so "35E" is passed in one
        // press.
        QTest::newRow("words left through an exponent")
            << "35E-1 $FF" << 9 << 9 << Keys{wordLeft, wordLeft, wordLeft, wordLeft, wordLeft};
        QTest::newRow("words selected right")
            << "-0,25 12" << 0 << 0
            << Keys{key(QKeySequence::SelectNextWord), key(QKeySequence::SelectNextWord)};
        // Keys that reach past what a slice lays out.
        QTest::newRow("word right across a number longer than a slice")
            << QString(5000, '1') << 0 << 0 << Keys{wordRight};
        // Selecting and plain moving are separate rows because the cursor ends 5000 characters
        // from where it began, and a selection then runs from far outside what is laid out around
        // the cursor.
        QTest::newRow("word right selecting across a number longer than a slice")
            << QString(5000, '1') << 0 << 0 << Keys{key(QKeySequence::SelectNextWord)};
        QTest::newRow("word deleted forward across a number longer than a slice")
            << QString(5000, '1') << 0 << 0 << Keys{wordForward};
        // The end of a scrolled answer coming into the field.
        QTest::newRow("backspace at the end of a long answer")
            << longAnswer << 20 << 20 << Keys{backspace, backspace};
        QTest::newRow("backspace at the end of an answer longer than a slice")
            << longerThanASlice << 2000 << 2000 << Keys{backspace, backspace, backspace};
        QTest::newRow("typing at the end of an answer longer than a slice")
            << longerThanASlice << 2000 << 2000 << Keys{Qt::Key_1, Qt::Key_2, Qt::Key_3};
        // The cursor jumps across the whole text and back, so each jump leaves the part that was
        // laid out before; the single steps after them check that the new part is scrolled as the
        // line edit's.
        QTest::newRow("home and end of an answer longer than a slice")
            << longerThanASlice << 2000 << 2000 << Keys{home, right, end, left};
        // Backspace with modifiers: Shift held to type `$` or capitals, Alt, Ctrl with others.
        const struct {
            const char* name;
            Qt::KeyboardModifiers modifiers;
        } held[] = {{"shift", Qt::ShiftModifier},
                    {"alt", Qt::AltModifier},
                    {"alt, shift", Qt::AltModifier | Qt::ShiftModifier},
                    {"ctrl, shift", Qt::ControlModifier | Qt::ShiftModifier},
                    {"ctrl, alt", Qt::ControlModifier | Qt::AltModifier}};
        // Each combination is pressed twice, so that the second press acts on what the first one
        // left. The rows state no result of their own: whatever Qt's line edit does with the key
        // is what the field must do.
        for (const auto& [name, modifiers] : held) {
            const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key_Backspace));
            QTest::addRow("%s and backspace", name) << "12 34" << 5 << 5 << Keys{pressed, pressed};
        }
        // Right-to-left text, aligned right, its arrows going the way they point.
        const QString hebrew = QStringLiteral("אבג דה");
        // The text is six characters long and runs from the right, so the cursor at 6 is at its
        // left edge. Right goes back in the text and Left goes on in it: the positions are 6, 5,
        // 4, 5, 0, 1 and 6.
        QTest::newRow("right to left, the arrows")
            << hebrew << 6 << 6 << Keys{right, right, left, home, left, end};
        QTest::newRow("right to left, words")
            << hebrew << 0 << 0 << Keys{wordLeft, wordLeft, wordRight, wordForward};
        QTest::newRow("right to left, selecting")
            << hebrew << 3 << 3
            << Keys{key(QKeySequence::SelectPreviousChar), key(QKeySequence::SelectPreviousChar),
                    key(QKeySequence::SelectNextWord)};
        QTest::newRow("right to left, scrolled")
            << hebrew.repeated(6) << 36 << 36 << Keys{right, right, home, left, left, end};
        // Six characters 7000 times over make 42000, with the cursor at the end. A slice cannot
        // leave its direction to the layout, as the character that decides may lie outside it, so
        // lay() has to tell it; digits typed at the end would show a wrong one at once.
        QTest::newRow("right to left, an answer laid out in slices")
            << hebrew.repeated(7000) << 42000 << 42000 << Keys{right, right, Qt::Key_1, left};
        // Digits have no strong direction, so the text stays right to left on the strength of its
        // first letter, while the digits themselves run left to right inside it. What is drawn and
        // where the cursor goes both depend on telling the two apart.
        QTest::newRow("right to left, with digits typed")
            << QStringLiteral("אב") << 2 << 2 << Keys{Qt::Key_1, Qt::Key_2, left, Qt::Key_3};
        // The one letter that decides the direction is taken away. TextDirection::update finds a
        // strong character among those removed and reads the text again; "12 " has none left, so
        // it is no longer right to left. The Right that follows would go back into the text if the
        // old direction were kept.
        QTest::newRow("right to left, its last letter deleted")
            << QStringLiteral("12 א") << 4 << 4 << Keys{backspace, right};
        QTest::newRow("right to left, numbers after a word")
            << QStringLiteral("אב 12") << 5 << 5 << Keys{right, right, right, wordRight};
        QTest::newRow("left to right, a right-to-left word after numbers")
            << QStringLiteral("12 אב") << 5 << 5 << Keys{left, left, left, wordLeft};
        // Left and Right on a selection follow the keyboard scheme: run offscreen (the Windows
        // scheme) and on X11 (the X11 scheme), these rows check both.
        const QKeySequence selectLeft = key(QKeySequence::SelectPreviousChar);
        const QKeySequence selectRight = key(QKeySequence::SelectNextChar);
        // After two steps the anchor is at 4 and the cursor at 2. Left then goes to 1 in the
        // Windows scheme, a step from the cursor, and to 2 in the X11 one, the selection's start.
        // The row holds in both, since it compares with the line edit under the same scheme.
        QTest::newRow("left on a selection made leftwards")
            << "0123" << 4 << 4 << Keys{selectLeft, selectLeft, left};
        QTest::newRow("right on a selection made leftwards")
            << "0123" << 4 << 4 << Keys{selectLeft, selectLeft, right};
        QTest::newRow("left on a selection made rightwards")
            << "0123" << 0 << 0 << Keys{selectRight, selectRight, left};
        QTest::newRow("right on a selection made rightwards")
            << "0123" << 0 << 0 << Keys{selectRight, selectRight, right};
        QTest::newRow("right on the whole text selected") << "0123" << 0 << 4 << Keys{right};
        QTest::newRow("right to left, right on a selection made leftwards")
            << hebrew << 3 << 3 << Keys{selectLeft, selectLeft, right};
        QTest::newRow("right to left, left on a selection made leftwards")
            << hebrew << 3 << 3 << Keys{selectLeft, selectLeft, left};
        QTest::newRow("right to left, left on a selection made rightwards")
            << hebrew << 3 << 3 << Keys{selectRight, selectRight, left};
        // Anchor 6 and cursor 0 select everything backwards, so the cursor is at the right edge.
        // This covers the first arrow on such a selection, extending from where it left the
        // cursor, and then an arrow on what that selected.
        QTest::newRow("right to left, the arrows on the whole text selected")
            << hebrew << 6 << 0 << Keys{left, selectLeft, right};
        // A key that moves nothing leaves the typing one step of undo.
        QTest::newRow("typing undone across a key that moved nothing")
            << "" << 0 << 0
            << Keys{Qt::Key_1, right, Qt::Key_2, selectRight, Qt::Key_3, key(QKeySequence::Undo)};
        // The path depends on the scheme: with 3 as anchor and 1 as cursor, Left goes to 0 in the
        // Windows one, where Backspace finds nothing to delete, and to 1 in the X11 one, where it
        // deletes the "1". No expected text could be written down for both, which is what
        // comparing step by step is for.
        QTest::newRow("typed, moved, selected, deleted and undone")
            << "" << 0 << 0
            << Keys{Qt::Key_1,
                    Qt::Key_2,
                    Qt::Key_3,
                    Qt::Key_4,
                    left,
                    selectLeft,
                    selectLeft,
                    left,
                    backspace,
                    right,
                    key(QKeySequence::Delete),
                    key(QKeySequence::Undo)};
    }

    // Beside Qt's line edit, the same keys leave the same text, cursor and selection after each of
    // them, drawn alike.
    void editedAsTheLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QList<QKeySequence>, keys);
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        // Takes a QWidget, so the same function presses keys on either widget and neither can be
        // driven differently by mistake.
        const auto press = [](QWidget& edit, const QKeySequence& key) {
            QTest::keySequence(&edit, key);
        };
        // The field goes through all its steps before the line edit begins. Each run sets the
        // focus itself, so each widget has it in its own pictures, and both lists hold one entry
        // more than there are keys, the first being the state before them.
        const QList<Seen> byField = driven(*beside.field, text, anchor, cursor, keys, press);
        const QList<Seen> byLine = driven(*beside.line, text, anchor, cursor, keys, press);
        QStringList steps;
        for (const QKeySequence& key : keys) {
            steps.append(key.toString());
        }
        compareSteps(byField, byLine, steps);
    }

    // What the field does apart from Qt's line edit, by choice, each row with its reason.
    void apartFromTheLineEditByChoice_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<Act>>("acts");
        // Written as "'text' cursor N, selected start+length", where a start of -1 and a length of
        // 0 mean that nothing is selected. The wording after the text is that of seen() in the
        // header, so a change there has to be made in these rows as well.
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("why");

        using Acts = QList<Act>;
        const Act undo = pressing(key(QKeySequence::Undo));
        const QString wordKeysWhy = QStringLiteral(
            "deletes the selection, as Backspace and Delete do; the line edit first moves the "
            "selection's cursor end to a word's boundary, and deletes what was not selected");
        // From 4 to 7 the selection is "4 5", so what is left is "12 3" joined to "6", with the
        // cursor at 4. The Delete row below has the same selection and result, as with a selection
        // the key's direction does not matter.
        QTest::newRow("Ctrl+Backspace on a selection")
            << "12 34 56" << 4 << 7 << Acts{pressing(key(QKeySequence::DeleteStartOfWord))}
            << "'12 36' cursor 4, selected -1+0" << wordKeysWhy;
        QTest::newRow("Ctrl+Delete on a selection")
            << "12 34 56" << 4 << 7 << Acts{pressing(key(QKeySequence::DeleteEndOfWord))}
            << "'12 36' cursor 4, selected -1+0" << wordKeysWhy;
        const QString documentKeysWhy = QStringLiteral(
            "goes to the text's start or end, as Qt's other text editors do; Qt 6.4's line edit "
            "binds the key to nothing");
        QTest::newRow("Ctrl+Home")
            << "12 34" << 2 << 2 << Acts{pressing(QKeySequence(Qt::CTRL | Qt::Key_Home))}
            << "'12 34' cursor 0, selected -1+0" << documentKeysWhy;
        QTest::newRow("Ctrl+End") << "12 34" << 2 << 2
                                  << Acts{pressing(QKeySequence(Qt::CTRL | Qt::Key_End))}
                                  << "'12 34' cursor 5, selected -1+0" << documentKeysWhy;
        // Selecting and deleting the "2" leaves "1", typing makes it "13", and one Undo takes back
        // the typing but not the deletion, giving "1" with the cursor at 1.
        QTest::newRow("undo of what was typed after a deletion")
            << "12" << 2 << 2
            << Acts{pressing(key(QKeySequence::SelectPreviousChar)),
                    pressing(key(QKeySequence::Delete)), pressing(Qt::Key_3), undo}
            << "'1' cursor 1, selected -1+0"
            << "Undo takes back one edit (a word typed, a run of Backspace or of Delete, any "
               "other edit); the line edit takes back all since the cursor last moved";
        const Act redo = pressing(key(QKeySequence::Redo));
        // Two spaces are typed, and the word key goes back over both to 0, so "12" typed there is
        // a step of its own in front of them. Two Undos empty the text; the Redo brings back the
        // spaces, the first step, and leaves the cursor at 2 behind them.
        QTest::newRow("redo after typing before what was typed")
            << "" << 0 << 0
            << Acts{pressing(Qt::Key_Space),
                    pressing(Qt::Key_Space),
                    pressing(key(QKeySequence::MoveToPreviousWord)),
                    pressing(Qt::Key_1),
                    pressing(Qt::Key_2),
                    undo,
                    undo,
                    redo}
            << "'  ' cursor 2, selected -1+0"
            << "Redo leaves the cursor after what it redid, as the edit itself did; the line "
               "edit here leaves it inside the text it redid";
        // The lambda is generic because clear() is not a call of QWidget: it is compiled once for
        // the line edit and once for the field. del() below is done the same way.
        QTest::newRow("clear() undone")
            << "123" << 3 << 3 << Acts{acting("clear()", [](auto& edit) { edit.clear(); }), undo}
            << "'' cursor 0, selected -1+0"
            << "clear() sets an empty text, which keeps no history, as setText() does in both";
        QTest::newRow("del() with nothing selected")
            << "123" << 1 << 1 << Acts{acting("del()", [](auto& edit) { edit.del(); })}
            << "'123' cursor 1, selected -1+0"
            << "del() is the menu's Excluir, enabled only where there is a selection to delete";
        QTest::newRow("a selection from before the text's start")
            << "123" << 3 << 3
            << Acts{{"selecting -1 to 1",
                     [](QLineEdit& line) {
                         // The warning is a part of what is expected of the line edit. Announcing
                         // it keeps it out of the output, and the test fails if it does not come.
                         QTest::ignoreMessage(
                             QtWarningMsg, "QLineEdit::setSelection: Invalid start position (-1)");
                         // The same range in the two ways of giving it: start -1 and length 2
                         // here, anchor -1 and cursor 1 for the field.
                         line.setSelection(-1, 2);
                     },
                     [](AnswerField& field) { field.setSelection(-1, 1); }}}
            << "'123' cursor 1, selected 0+1"
            << "setSelection() clamps its ends to the text, as setCursorPosition() does in both; "
               "the line edit ignores a start outside it";
        const auto inserting = [](const QString& text) {
            return Act{"inserting " + text, [text](QLineEdit& line) { line.insert(text); },
                       [text](AnswerField& field) {
                           // Replaces the selection, as insert() does in the line edit. With
                           // nothing selected selectionStart() is the cursor and the length is 0,
                           // so the range is empty and the text goes in at the cursor.
                           field.replace(field.selectionStart(),
                                         field.selectionStart() + field.selectionLength(), text);
                       }};
        };
        QTest::newRow("an edit by a call after typing, undone")
            << "12" << 2 << 2 << Acts{pressing(Qt::Key_3), inserting(QStringLiteral("4")), undo}
            << "'123' cursor 3, selected -1+0"
            << "replace(), a screen reader's edit or the quiz's, is a step of its own; the line "
               "edit's insert() joins the typing before it";
        const auto committed = [](int from, int length) {
            return acting(QStringLiteral("committing X from %1, %2 long").arg(from).arg(length),
                          [from, length](QWidget& edit) {
                              send(edit, committing(QStringLiteral("X"), from, length));
                          });
        };
        // From the cursor at 1, an offset of 5 asks for position 6 in a text of 3 characters. The
        // field brings both ends to 3, so nothing is replaced and the "X" is appended.
        QTest::newRow("an input method's replacement past the text's end")
            << "abc" << 1 << 1 << Acts{committed(5, 1)} << "'abcX' cursor 4, selected -1+0"
            << "an input method's replacement is clamped to the text; the line edit pads the "
               "text with spaces to reach it";
        // From the cursor at 1, ten characters would end at 11; brought to the text's end that is
        // 1 to 3, so "bc" is replaced and "aX" remains.
        QTest::newRow("an input method's replacement longer than the text")
            << "abc" << 1 << 1 << Acts{committed(0, 10)} << "'aX' cursor 2, selected -1+0"
            << "an input method's replacement is clamped to the text; the line edit replaces "
               "nothing and selects what follows";
    }

    // The field does as the row says, and the line edit otherwise: were it to do the same, the
    // row would belong among those compared step by step.
    void apartFromTheLineEditByChoice() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QList<Act>, acts);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, why);
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        // The second argument is a pointer to a member of Act, chosen by the caller, so one body
        // runs a row on either widget with the same preparation: focus, text, selection, then the
        // acts. The state is read once at the end, as the rows speak of the outcome and not of the
        // steps between.
        const auto after = [&](auto& edit, auto act) {
            edit.setFocus();
            edit.setText(text);
            select(edit, anchor, cursor);
            for (const Act& step : acts) {
                (step.*act)(edit);
            }
            return QStringLiteral("'%1' %2").arg(edit.text(), seen(edit).cursorAndSelection);
        };
        // A failed check returns from the function at once, so the reason is printed by a guard
        // that runs on the way out. It says why the row exists before anyone makes the field
        // follow the line edit.
        const auto reason = qScopeGuard([&why] {
            if (QTest::currentTestFailed()) {
                qInfo("kept on purpose: %s", qPrintable(why));
            }
        });
        const QString byField = after(*beside.field, &Act::onField);
        QCOMPARE(byField, fieldAfter);
        const QString byLine = after(*beside.line, &Act::onLine);
        // By now the field is known to have given the row's expected text, so equality here means
        // that the line edit gives it too. The message carries that shared result.
        QVERIFY2(byLine != byField, qPrintable("the line edit does the same: " + byLine));
    }

    void doubleClickedAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        // The character clicked, on its middle.
        QTest::addColumn<int>("character");
        QTest::newRow("the comma of a decimal") << "3,5" << 1;
        QTest::newRow("a digit before a comma") << "3,5" << 0;
        QTest::newRow("the full stop of a decimal") << "3.5" << 1;
        QTest::newRow("an exponent's sign") << "35E-1" << 3;
        QTest::newRow("a hexadecimal's digits") << "$FF" << 2;
        QTest::newRow("a hexadecimal's dollar") << "$FF" << 0;
        // By the rules of doubleClickedWord a run of one kind is taken whole: at 2 in "1.,-5" the
        // word starts at 1 and ends at 4, which is ".,-".
        QTest::newRow("a run of punctuation") << "1.,-5" << 2;
        QTest::newRow("a number before spaces") << "12  34" << 1;
        // A space belongs to the word before it here: for position 2 of "12  34" doubleClickedWord
        // goes back over the space and the digits to 0, on to 4 where the next word starts, and
        // then drops spaces from the end down to the position, leaving 0 to 2.
        QTest::newRow("spaces") << "12  34" << 2;
        QTest::newRow("a right-to-left word") << QStringLiteral("אבג דה") << 1;
    }

    // Beside Qt's line edit, a double click on the same character selects the same word.
    void doubleClickedAsTheLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, character);
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        const auto clicked = [&](auto& edit) {
            edit.setText(text);
            // Finds where a boundary is by putting the cursor there and asking for its rectangle,
            // a question both widgets answer. The grab in between matters because the scroll is
            // settled when the widget is painted; without it the rectangle could be that of an
            // earlier scroll. The same offset is added for both widgets, so neither is clicked
            // differently.
            const auto xAt = [&edit](int position) {
                edit.setCursorPosition(position);
                edit.grab();
                return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
            };
            // Halfway between the boundaries on either side of the character. The average is the
            // same whichever of them lies further left, so the one formula serves right-to-left
            // text too.
            const QPoint middle((xAt(character) + xAt(character + 1)) / 2, edit.height() / 2);
            QTest::mouseDClick(&edit, Qt::LeftButton, {}, middle);
            return seen(edit).cursorAndSelection;
        };
        QCOMPARE(clicked(*beside.field), clicked(*beside.line));
    }

    // Each character, between two letters, parts words or not as it does in Qt's line edit: a
    // space, a separator or part of a word, as the word keys find it.
    void wordCharactersAsTheLineEdit() {
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        // One loop in place of data rows: 768 characters up to U+02FF, 112 from U+2000 on and nine
        // more, 889 in all, each tried on both widgets in the same window. All are single QChars,
        // so the text in each case is exactly three long.
        QList<char16_t> characters;
        for (char16_t c = 0; c < 0x300; ++c) {
            characters.append(c);
        }
        for (char16_t c = 0x2000; c < 0x2070; ++c) {
            characters.append(c);
        }
        characters += {0x1680, 0x180e, 0x2212, 0x3000, 0x3001, 0x05d0, 0xfeff, 0xfffc, 0xff0c};
        // The two stops tell the three kinds apart. Between the letters, a part of a word is run
        // through both ways and gives 3 and 0; a separator stops the cursor at 1 and 2; a space is
        // passed with the first letter and gives 2 and 2. A character put in the wrong kind
        // therefore changes at least one number.
        const auto stops = [](auto& edit, const QString& text) {
            edit.setText(text);
            edit.setCursorPosition(0);
            QTest::keySequence(&edit, QKeySequence::MoveToNextWord);
            const int forward = static_cast<int>(edit.cursorPosition());
            edit.setCursorPosition(3);
            QTest::keySequence(&edit, QKeySequence::MoveToPreviousWord);
            return QPair<int, int>(forward, static_cast<int>(edit.cursorPosition()));
        };
        for (const char16_t c : characters) {
            // Built from QChars and not from a C string, so that U+0000, the first one tried,
            // counts as a character and does not end the text.
            const QString text = u'a' + QString(QChar(c)) + u'a';
            // The character is named by its code, four hexadecimal digits padded with zeros, as
            // many of those tried cannot be seen when printed.
            QVERIFY2(stops(*beside.field, text) == stops(*beside.line, text),
                     qPrintable(QStringLiteral("U+%1").arg(int(c), 4, 16, QChar(u'0'))));
        }
    }

    void editingKeys_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("anchorAfter");
        QTest::addColumn<int>("cursorAfter");

        using Keys = QList<QKeySequence>;
        const QKeySequence backspace(Qt::Key_Backspace);
        const QKeySequence left = key(QKeySequence::MoveToPreviousChar);
        const QKeySequence right = key(QKeySequence::MoveToNextChar);
        // Three QChars and two graphemes. The next text has four QChars, of which 1 and 2 are the
        // emoji's pair, so position 3 is the first boundary behind it.
        const QString accented = QStringLiteral("e\u0301x");  // e, combining acute, x
        const QString emoji = QStringLiteral("a😀1");

        QTest::newRow("typing") << "" << 0 << 0 << Keys{Qt::Key_1, Qt::Key_3} << "13" << 2 << 2;
        QTest::newRow("typing in the middle")
            << "13" << 1 << 1 << Keys{Qt::Key_0} << "103" << 2 << 2;
        QTest::newRow("typing over a selection")
            << "123" << 0 << 2 << Keys{Qt::Key_7} << "73" << 1 << 1;
        QTest::newRow("backspace") << "13" << 2 << 2 << Keys{backspace} << "1" << 1 << 1;
        QTest::newRow("backspace at the start")
            << "13" << 0 << 0 << Keys{backspace} << "13" << 0 << 0;
        // Typing makes "135", and Home followed by Backspace changes nothing. Undo must then reach
        // the typing; had the idle Backspace been recorded, it would take back nothing and leave
        // "135".
        QTest::newRow("backspace at the start is no step of undo")
            << "13" << 2 << 2
            << Keys{Qt::Key_5, key(QKeySequence::MoveToStartOfLine), backspace,
                    key(QKeySequence::Undo)}
            << "13" << 2 << 2;
        QTest::newRow("backspace takes a surrogate pair whole")
            << emoji << 3 << 3 << Keys{backspace} << "a1" << 1 << 1;
        // Backspace and Delete differ on purpose here: from behind the accent Backspace removes
        // one QChar and leaves the "e", so that a wrong accent can be retyped, while Delete, in
        // the next row, takes letter and accent together. A surrogate pair, as the row before
        // shows, goes whole even with Backspace.
        QTest::newRow("backspace takes the accent alone")
            << accented << 2 << 2 << Keys{backspace} << "ex" << 1 << 1;
        QTest::newRow("delete takes the grapheme")
            << accented << 0 << 0 << Keys{key(QKeySequence::Delete)} << "x" << 0 << 0;
        QTest::newRow("delete a selection")
            << "1234" << 1 << 3 << Keys{key(QKeySequence::Delete)} << "14" << 1 << 1;
        // From 3 the first press goes to 2, before the "x", and the second to 0: position 1,
        // between the letter and its accent, is never a stop for the arrows.
        QTest::newRow("left by grapheme")
            << accented << 3 << 3 << Keys{left, left} << accented << 0 << 0;
        QTest::newRow("right over a surrogate pair")
            << emoji << 1 << 1 << Keys{right} << emoji << 3 << 3;
        QTest::newRow("home and end")
            << "123" << 1 << 1 << Keys{key(QKeySequence::MoveToEndOfLine)} << "123" << 3 << 3;
        QTest::newRow("home") << "123" << 2 << 2 << Keys{key(QKeySequence::MoveToStartOfLine)}
                              << "123" << 0 << 0;
        QTest::newRow("shift and left select")
            << "123" << 3 << 3
            << Keys{key(QKeySequence::SelectPreviousChar), key(QKeySequence::SelectPreviousChar)}
            << "123" << 3 << 1;
        QTest::newRow("shift and home select")
            << "123" << 2 << 2 << Keys{key(QKeySequence::SelectStartOfLine)} << "123" << 2 << 0;
        QTest::newRow("word right")
            << "12 34" << 0 << 0 << Keys{key(QKeySequence::MoveToNextWord)} << "12 34" << 3 << 3;
        QTest::newRow("word right to the end")
            << "12 34" << 3 << 3 << Keys{key(QKeySequence::MoveToNextWord)} << "12 34" << 5 << 5;
        QTest::newRow("word left")
            << "12 34" << 5 << 5
            << Keys{key(QKeySequence::MoveToPreviousWord), key(QKeySequence::MoveToPreviousWord)}
            << "12 34" << 0 << 0;
        QTest::newRow("select a word")
            << "12 34" << 0 << 0 << Keys{key(QKeySequence::SelectNextWord)} << "12 34" << 0 << 3;
        // Deleting back stops at the word's start and keeps the space before it, while deleting
        // forward, in the next row, takes the space behind the word too, up to where the next one
        // starts. These are the stops of previousWordStart and nextWordStart.
        QTest::newRow("delete a word back")
            << "12 34" << 5 << 5 << Keys{key(QKeySequence::DeleteStartOfWord)} << "12 " << 3 << 3;
        QTest::newRow("delete a word forward")
            << "12 34" << 0 << 0 << Keys{key(QKeySequence::DeleteEndOfWord)} << "34" << 0 << 0;
        QTest::newRow("a word longer than a slice deleted whole")
            << QString(5000, '1') << 5000 << 5000 << Keys{key(QKeySequence::DeleteStartOfWord)}
            << "" << 0 << 0;
        QTest::newRow("select all")
            << "123" << 1 << 1 << Keys{key(QKeySequence::SelectAll)} << "123" << 0 << 3;
        QTest::newRow("undo typing at once")
            << "" << 0 << 0 << Keys{Qt::Key_1, Qt::Key_3, key(QKeySequence::Undo)} << "" << 0 << 0;
        QTest::newRow("redo") << "" << 0 << 0
                              << Keys{Qt::Key_1, Qt::Key_3, key(QKeySequence::Undo),
                                      key(QKeySequence::Redo)}
                              << "13" << 2 << 2;
        // Undo restores more than the text: the anchor and cursor come back as they were before
        // the deletion, 1 and 3, so the same selection can be acted on again.
        QTest::newRow("undo brings a deleted selection back selected")
            << "1234" << 1 << 3 << Keys{backspace, key(QKeySequence::Undo)} << "1234" << 1 << 3;
        QTest::newRow("enter leaves the text")
            << "13" << 2 << 2 << Keys{Qt::Key_Return} << "13" << 2 << 2;
    }

    void editingKeys() {
        QFETCH(QString, before);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(QString, after);
        QFETCH(int, anchorAfter);
        QFETCH(int, cursorAfter);
        m_field->setText(before);
        m_field->setSelection(anchor, cursor);
        for (const QKeySequence& key : keys) {
            QTest::keySequence(m_field.get(), key);
        }
        QCOMPARE(m_field->text(), after);
        QCOMPARE(m_field->cursorPosition(), cursorAfter);
        // The field tells where the selection starts and how long it is, not which end is the
        // anchor, so that is worked out from the cursor. In "123" selected from 3 to 1, the start
        // is 1 and so is the cursor, so the anchor is 1 + 2 = 3; with the cursor at the other end
        // the start is the anchor. With nothing selected it is the cursor itself.
        const qsizetype anchorSeen =
            m_field->hasSelectedText() && m_field->selectionStart() == m_field->cursorPosition()
                ? m_field->selectionStart() + m_field->selectionLength()
                : m_field->selectionStart();
        QCOMPARE(anchorSeen, anchorAfter);
    }

    void arrowsOnASelection_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QKeySequence>("arrow");
        QTest::addColumn<int>("cursorAfter");

        const QKeySequence left = key(QKeySequence::MoveToPreviousChar);
        const QKeySequence right = key(QKeySequence::MoveToNextChar);
        const QString hebrew = QStringLiteral("אבג דה");
        // The Windows scheme drops the selection and steps from the cursor, the way the arrow
        // points.
        QTest::newRow("windows, left") << "windows"
                                       << "0123" << 4 << 2 << left << 1;
        QTest::newRow("windows, right") << "windows"
                                        << "0123" << 4 << 2 << right << 3;
        // There is nowhere to step to, so the cursor stays at 4, but the selection must still go.
        QTest::newRow("windows, right at the end") << "windows"
                                                   << "0123" << 0 << 4 << right << 4;
        QTest::newRow("windows, right to left, right")
            << "windows" << hebrew << 3 << 5 << right << 4;
        QTest::newRow("windows, right to left, left") << "windows" << hebrew << 3 << 5 << left << 6;
        // The X11 scheme goes to the selection's start with Left and its end with Right, in the
        // text's order even where it runs right to left.
        QTest::newRow("x11, left") << "x11"
                                   << "0123" << 4 << 2 << left << 2;
        QTest::newRow("x11, right") << "x11"
                                    << "0123" << 4 << 2 << right << 4;
        QTest::newRow("x11, left from the selection's end") << "x11"
                                                            << "0123" << 1 << 3 << left << 1;
        QTest::newRow("x11, right to left, right") << "x11" << hebrew << 3 << 5 << right << 5;
        QTest::newRow("x11, right to left, left") << "x11" << hebrew << 3 << 5 << left << 3;
    }

    // Left or Right on a selection, in the keyboard scheme of the platform the test runs on; the
    // rows of the other scheme are skipped there.
    void arrowsOnASelection() {
        QFETCH(QString, scheme);
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QKeySequence, arrow);
        QFETCH(int, cursorAfter);
        // Both schemes' rows are built on each platform and the choice is made here, so a run
        // shows the other scheme's rows as skipped and not as absent.
        if (scheme != keyboardScheme()) {
            QSKIP("a row of another keyboard scheme");
        }
        m_field->setText(text);
        m_field->setSelection(anchor, cursor);
        QTest::keySequence(m_field.get(), arrow);
        QVERIFY(!m_field->hasSelectedText());
        QCOMPARE(m_field->cursorPosition(), cursorAfter);
    }

    // Enter goes on to the window, whose buttons may take it; typed keys stay in the field.
    void enterPassesOn() {
        // A key event starts out accepted, so finding it ignored means that the field itself let
        // it go. It is sent directly and not through QTest::keySequence because the test needs the
        // event afterwards.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(m_field.get(), &enter);
        QVERIFY(!enter.isAccepted());
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QCoreApplication::sendEvent(m_field.get(), &typed);
        QVERIFY(typed.isAccepted());
    }

    void mouseSelection() {
        m_field->setText(QStringLiteral("12 345"));
        QTest::mousePress(m_field.get(), Qt::LeftButton, {}, boundary(1));
        QTest::mouseMove(m_field.get(), boundary(4));
        QTest::mouseRelease(m_field.get(), Qt::LeftButton, {}, boundary(4));
        QCOMPARE(m_field->selectedText(), QStringLiteral("2 3"));
        QCOMPARE(m_field->cursorPosition(), 4);

        // With Shift the anchor stays where the drag began, at 1, and only the cursor moves, from
        // 4 to 5; had the click begun a new selection, nothing or another range would be selected.
        QTest::mouseClick(m_field.get(), Qt::LeftButton, Qt::ShiftModifier, boundary(5));
        QCOMPARE(m_field->selectedText(), QStringLiteral("2 34"));

        QTest::mouseClick(m_field.get(), Qt::LeftButton, {}, boundary(2));
        QVERIFY(!m_field->hasSelectedText());
        QCOMPARE(m_field->cursorPosition(), 2);

        // Boundary 4 lies inside "345", so the word is found on both sides of the click and not
        // merely after it.
        QTest::mouseDClick(m_field.get(), Qt::LeftButton, {}, boundary(4));
        QCOMPARE(m_field->selectedText(), QStringLiteral("345"));
    }

    // A drag past the field's right edge scrolls it: the far end of a long text comes into reach.
    // As the line edit, it scrolls as it is painted, which the desktop does between moves.
    void mouseDragScrolls() {
        m_field->setText(QString(2000, '1'));
        // setText leaves the cursor at the end, with the far part of the text in view. The drag
        // has to start from the first character, so the cursor goes back to 0 before boundary(0)
        // is asked for.
        m_field->setCursorPosition(0);
        const QPoint pastTheEnd(m_field->width() + 50, m_field->height() / 2);
        QTest::mousePress(m_field.get(), Qt::LeftButton, {}, boundary(0));
        for (int move = 0; move < 40; ++move) {
            QTest::mouseMove(m_field.get(), pastTheEnd);
            // Lets the paint of the last move happen. Each move can select no further than what is
            // then in view, and the scroll follows the cursor when painted, so without this the
            // forty moves would reach no further than the first.
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(m_field.get(), Qt::LeftButton, {}, pastTheEnd);
        // The field is 200 pixels wide and a digit takes more than one, so over 200 characters
        // selected cannot have been in view at once: the field did scroll.
        QVERIFY2(m_field->selectionLength() > 200,
                 qPrintable(QString::number(m_field->selectionLength())));
        QVERIFY(m_field->characterRect(0).isNull() || m_field->characterRect(0).right() < 0);
    }

    void draggedAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        // Each move, from where the button went down on the boundary before character 2.
        QTest::addColumn<QList<QPoint>>("moves");
        using Moves = QList<QPoint>;
        const QString hebrew = QStringLiteral("אבג דה");
        // Each move is an offset from the point pressed, not from the move before. The pair 12 and
        // -12 therefore takes the cursor to one side of the anchor and then to the other, turning
        // the selection round.
        QTest::newRow("sideways") << "12 34" << Moves{{12, 0}, {-12, 3}};
        // Further than ten pixels above or below, the selection goes to the text's start or end.
        QTest::newRow("ten pixels above, then eleven") << "12 34" << Moves{{6, -10}, {6, -11}};
        // Ten and eleven pixels stand on either side of the limit, so the rows fix it exactly; one
        // move far off would pass with other limits as well.
        QTest::newRow("ten pixels below, then eleven") << "12 34" << Moves{{-6, 10}, {-6, 11}};
        QTest::newRow("far below, then back on the line")
            << "12 34" << Moves{{0, 30}, {6, 2}, {0, -30}};
        QTest::newRow("right to left, above and below") << hebrew << Moves{{0, -11}, {0, 11}};
    }

    // Beside Qt's line edit, a drag selects alike after each move.
    void draggedAsTheLineEdit() {
        QFETCH(QString, text);
        QFETCH(QList<QPoint>, moves);
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        // The press is aimed at the middle of the cursor's rectangle after the cursor was put at
        // 2, so each widget is pressed at its own boundary. The first state is taken after the
        // press, so what compareSteps names as the text being set includes it here.
        const auto drive = [&](auto& edit) {
            edit.setFocus();
            edit.setText(text);
            edit.setCursorPosition(2);
            edit.grab();
            const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QPoint pressed(cursor.center().x(), edit.height() / 2);
            QTest::mousePress(&edit, Qt::LeftButton, {}, pressed);
            QList<Seen> shown{seen(edit)};
            for (const QPoint& move : moves) {
                QTest::mouseMove(&edit, pressed + move);
                shown.append(seen(edit));
            }
            // Releases the button where the last move ended, so that the first widget no longer
            // has the mouse when the other one is driven. This needs a row to have at least one
            // move.
            QTest::mouseRelease(&edit, Qt::LeftButton, {}, pressed + moves.back());
            return shown;
        };
        QStringList steps;
        for (const QPoint& move : moves) {
            steps.append(QStringLiteral("a move by %1, %2").arg(move.x()).arg(move.y()));
        }
        compareSteps(drive(*beside.field), drive(*beside.line), steps);
    }

    void clipboard_data() {
        QTest::addColumn<QKeySequence>("copy");
        QTest::addColumn<QKeySequence>("cut");
        QTest::addColumn<QKeySequence>("paste");
        QTest::newRow("standard keys")
            << key(QKeySequence::Copy) << key(QKeySequence::Cut) << key(QKeySequence::Paste);
        // Written out as keys and not as standard ones, because key() gives the first binding
        // alone and these are further ones for the same three actions.
        QTest::newRow("insert keys")
            << QKeySequence(Qt::CTRL | Qt::Key_Insert) << QKeySequence(Qt::SHIFT | Qt::Key_Delete)
            << QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    }

    void clipboard() {
        QFETCH(QKeySequence, copy);
        QFETCH(QKeySequence, cut);
        QFETCH(QKeySequence, paste);
        QClipboard* clipboard = QGuiApplication::clipboard();
        m_field->setText(QStringLiteral("12 34"));
        m_field->setSelection(0, 2);
        QTest::keySequence(m_field.get(), copy);
        QCOMPARE(clipboard->text(), QStringLiteral("12"));
        QCOMPARE(m_field->text(), QStringLiteral("12 34"));

        m_field->setSelection(3, 5);
        QTest::keySequence(m_field.get(), cut);
        QCOMPARE(clipboard->text(), QStringLiteral("34"));
        QCOMPARE(m_field->text(), QStringLiteral("12 "));

        // The cursor is moved to the start, away from where the cut left it, to show that the
        // paste goes in at the cursor: "34" before "12 " gives "3412 ", with the cursor behind
        // what was pasted, at 2.
        m_field->setCursorPosition(0);
        QTest::keySequence(m_field.get(), paste);
        QCOMPARE(m_field->text(), QStringLiteral("3412 "));
        QCOMPARE(m_field->cursorPosition(), 2);
    }

    // Where the desktop has a selection of its own (X11), selecting sets it and the middle button
    // pastes it where it is clicked.
    void desktopSelection() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection()) {
            QSKIP("this desktop has no selection apart from the clipboard");
        }
        m_field->setText(QStringLiteral("12 34"));
        QTest::mouseDClick(m_field.get(), Qt::LeftButton, {}, boundary(4));
        // Retried for a while, since on X11 the selection passes through the display server and
        // may not be there as soon as the click has returned.
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("34"));
        // The double click left the anchor at 3, where the word starts, so extending to the line's
        // start selects 0 to 3. The desktop's selection must follow the keyboard as it did the
        // mouse.
        QTest::keySequence(m_field.get(), QKeySequence::SelectStartOfLine);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("12 "));

        clipboard->setText(QStringLiteral("56"), QClipboard::Selection);
        // "12 " is still selected in the field when the button is pressed at 2. The paste goes in
        // at the point clicked and does not replace that selection, giving "1256 34" and the
        // cursor at 4.
        QTest::mouseClick(m_field.get(), Qt::MiddleButton, {}, boundary(2));
        QCOMPARE(m_field->text(), QStringLiteral("1256 34"));
        QCOMPARE(m_field->cursorPosition(), 4);
    }

    // Ctrl+Shift+Insert beside Qt's line edit: the X11 scheme binds it to Paste, and the line edit
    // pastes the desktop's selection with it, not the clipboard; the Windows scheme binds it to
    // nothing.
    void ctrlShiftInsertAsTheLineEdit() {
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The two sources hold different digits, so the result tells which was used: "127" would
        // be the clipboard, "128" the desktop's selection, and "12" neither. Both are set again
        // for each widget, so that nothing the first did to them carries over.
        const auto pasted = [clipboard](auto& edit) {
            clipboard->setText(QStringLiteral("7"));
            if (clipboard->supportsSelection()) {
                clipboard->setText(QStringLiteral("8"), QClipboard::Selection);
            }
            edit.setFocus();
            edit.setText(QStringLiteral("12"));
            QTest::keySequence(&edit, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
            return edit.text();
        };
        const QString byField = pasted(*beside.field);
        QCOMPARE(byField, pasted(*beside.line));
        // Stated outright as well, because the comparison before it would also hold if neither
        // widget took the key in the X11 scheme.
        QCOMPARE(byField,
                 keyboardScheme() == u"x11" ? QStringLiteral("128") : QStringLiteral("12"));
    }

    void contextMenu() {
        m_field->setText(QStringLiteral("12 34"));
        m_field->setSelection(0, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        const QPoint middle = m_field->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, middle, m_field->mapToGlobal(middle));
        QCoreApplication::sendEvent(m_field.get(), &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // An action's text carries its shortcut behind a tab; that part differs between
                // platforms and is cut off. Entries that are disabled are marked, so one list
                // checks names, order and state together. Undo and Redo are off because setText
                // keeps no history.
                entries.append(action->text().section(u'\t', 0, 0) +
                               (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
            }
        }
        const QStringList expected{"&Desfazer (off)", "&Refazer (off)", "Recort&ar",
                                   "&Copiar",         "Co&lar",         "&Excluir",
                                   "Selecionar &tudo"};
        QCOMPARE(entries, expected);
        // Found by its object name, so the labels can change without breaking this step. It is
        // triggered before the menu closes, while the menu and its actions certainly exist, and
        // pastes "7" over the selected "12".
        menu->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
        menu->close();
        QCOMPARE(m_field->text(), QStringLiteral("7 34"));
    }

    void menuAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QString>("clipboard");

        using Keys = QList<QKeySequence>;
        const Keys typed{Qt::Key_1, Qt::Key_2};
        QTest::newRow("empty") << "" << 0 << 0 << Keys{} << "";
        QTest::newRow("typed") << "" << 0 << 0 << typed << "";
        QTest::newRow("typed, then undone")
            << "" << 0 << 0 << typed + Keys{key(QKeySequence::Undo)} << "";
        QTest::newRow("undone, then redone")
            << "" << 0 << 0 << typed + Keys{key(QKeySequence::Undo), key(QKeySequence::Redo)} << "";
        QTest::newRow("part selected") << "12 34" << 0 << 2 << Keys{} << "";
        QTest::newRow("all selected") << "12 34" << 0 << 5 << Keys{} << "";
        QTest::newRow("text on the clipboard") << "12" << 2 << 2 << Keys{} << "7";
    }

    // In each state, the menu's entries (undo, redo; cut, copy, paste, delete; select all) are
    // enabled as the line edit's.
    void menuAsTheLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(QString, clipboard);
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        // The clipboard is set anew for each widget, before its keys, because the Paste entry
        // depends on it. The menu is asked for when the last key has taken effect.
        const auto entries = [&](auto& edit) {
            QGuiApplication::clipboard()->setText(clipboard);
            driven(edit, text, anchor, cursor, keys, [](QWidget& widget, const QKeySequence& key) {
                QTest::keySequence(&widget, key);
            });
            return menuEntries(edit);
        };
        const QStringList byField = entries(*beside.field);
        // Seven entries and two separators. Checking the number first keeps two empty lists, which
        // menuEntries gives where no menu came up, from passing as equal.
        QCOMPARE(byField.size(), 9);
        QCOMPARE(byField, entries(*beside.line));
    }

    // The history keeps its newest steps within the bound; a larger edit keeps none.
    void undoBound() {
        const QString thousand(1000, '1');
        QGuiApplication::clipboard()->setText(thousand);
        // Enough pastes to pass the bound. The counting below needs the bound to be less than
        // twenty thousand characters, or nothing would be dropped; a larger bound needs more
        // pastes.
        constexpr int Pastes = 20;
        for (int paste = 0; paste < Pastes; ++paste) {
            QTest::keySequence(m_field.get(), QKeySequence::Paste);
            QVERIFY(m_field->undoKept() <= AnswerField::UndoBound);
        }
        QCOMPARE(m_field->text().size(), Pastes * 1000);
        // As many whole pastes as fit in the bound. If it were 8192, eight would be kept, eight
        // Undos would work, and the twelve oldest pastes, 12000 characters, would stay in the text
        // with no way back.
        const qsizetype kept = AnswerField::UndoBound / 1000;
        for (qsizetype undo = 0; undo < kept; ++undo) {
            QVERIFY(m_field->isUndoAvailable());
            m_field->undo();
        }
        QVERIFY(!m_field->isUndoAvailable());
        QCOMPARE(m_field->text().size(), (Pastes - kept) * 1000);

        // One character over the bound. The edit itself is made, but it cannot be kept, and the
        // older steps cannot be undone without it, so the history must end up empty.
        QGuiApplication::clipboard()->setText(QString(AnswerField::UndoBound + 1, '2'));
        QTest::keySequence(m_field.get(), QKeySequence::Paste);
        QVERIFY(!m_field->isUndoAvailable());
        QCOMPARE(m_field->undoKept(), 0);
    }

    // After many small steps, edits each near the bound's size still keep no more than the bound
    // alive: only the newest of them can be undone.
    void undoBoundAfterSmallSteps() {
        for (int step = 0; step < 20; ++step) {
            QTest::keyClick(m_field.get(), Qt::Key_1);
            // Moving the cursor ends the run of typing, so each digit becomes a step of its own:
            // twenty small steps and not one of twenty characters.
            QTest::keySequence(m_field.get(), QKeySequence::MoveToStartOfLine);
        }
        // Three quarters of the bound: one such paste fits, two make one and a half times the
        // bound and do not. Each paste must therefore push out the one before it, along with the
        // small steps.
        const QString large(AnswerField::UndoBound * 3 / 4, '2');
        QGuiApplication::clipboard()->setText(large);
        for (int paste = 0; paste < 20; ++paste) {
            QTest::keySequence(m_field.get(), QKeySequence::Paste);
            QVERIFY2(m_field->undoKept() <= AnswerField::UndoBound,
                     qPrintable(QString::number(m_field->undoKept())));
        }
        const qsizetype pasted = m_field->text().size();
        QTest::keySequence(m_field.get(), QKeySequence::Undo);
        QVERIFY(!m_field->isUndoAvailable());
        // A second Undo with no history must change nothing, so the text is shorter by one paste
        // and not by two.
        QTest::keySequence(m_field.get(), QKeySequence::Undo);
        QCOMPARE(m_field->text().size(), pasted - large.size());
    }

    // The paragraph's direction, kept edit by edit, is at each step the one Qt reads from the
    // whole text: random edits, from a fixed seed, of strong characters of either direction,
    // digits and spaces, isolates and halves of surrogate pairs.
    void directionAsQtReadsIt() {
        // The two lone halves are there to meet: 0xD802 followed by 0xDD00 is 0x10000 + 2 * 0x400
        // + 0x100 = U+10900, the same right-to-left letter that stands whole before them. An edit
        // can so make or split a deciding character without containing one, which is what
        // meetsSurrogate is for. They are built from QChar because half a pair cannot be written
        // in a literal.
        const QString pieces[] = {
            QStringLiteral("1"),      QStringLiteral(" "),      QStringLiteral("a"),
            QStringLiteral("א"),      QStringLiteral("ب"),      QStringLiteral("\u2067"),
            QStringLiteral("\u2066"), QStringLiteral("\u2069"), QStringLiteral("𐤀"),
            QString(QChar(0xd802)),   QString(QChar(0xdd00)),   QStringLiteral("12 ")};
        QRandomGenerator random(23);
        AnswerText text;
        for (int edit = 0; edit < 20000; ++edit) {
            const auto size = static_cast<int>(text.size());
            // The upper limit of bounded() is not included, so one is added to let edits fall at
            // the text's very end. The end is up to two characters further on, brought back to the
            // text's size.
            const int start = random.bounded(size + 1);
            const int end = std::min(size, start + random.bounded(3));
            QString inserted;
            // None, one or two pieces, so that pure removals and edits that change nothing come up
            // as well as insertions.
            for (int piece = random.bounded(3); piece > 0; --piece) {
                inserted += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
            }
            // The text is kept short so that edits often fall before, on or next to the deciding
            // character; in a long text most would come after it, where update() returns at once.
            // Starting over also checks the direction after setText.
            if (text.size() > 40) {
                text.setText(inserted);
            } else {
                text.replace(start, end, inserted);
            }
            // Checked after each edit and not at the end, because a position kept wrongly may do
            // no harm until a later edit relies on it. The message gives the number of edits,
            // which with the fixed seed is enough to come to the same state again.
            QVERIFY2(text.isRightToLeft() == text.text().isRightToLeft(),
                     qPrintable(QStringLiteral("after %1 edits: ").arg(edit + 1) +
                                text.text().toUtf8().toHex(' ')));
        }
    }

    // A dead key composes, then commits; an input method may replace what is before the cursor.
    void inputMethod() {
        m_field->setText(QStringLiteral("ab"));
        QInputMethodEvent composing(QStringLiteral("´"), {});
        QCoreApplication::sendEvent(m_field.get(), &composing);
        // Composed text is shown but is not yet part of the answer, so text() must leave it out
        // until the commit.
        QCOMPARE(m_field->text(), QStringLiteral("ab"));
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("é"));
        QCoreApplication::sendEvent(m_field.get(), &committed);
        QCOMPARE(m_field->text(), QStringLiteral("abé"));
        QCOMPARE(m_field->cursorPosition(), 3);

        QInputMethodEvent replacing;
        // From the cursor at 3, two back is position 1, and one character from there is the "b".
        // The cursor ends behind the "X", at 2, and not at the end where it was.
        replacing.setCommitString(QStringLiteral("X"), -2, 1);
        QCoreApplication::sendEvent(m_field.get(), &replacing);
        QCOMPARE(m_field->text(), QStringLiteral("aXé"));
        QCOMPARE(m_field->cursorPosition(), 2);

        const QRect cursor = m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(m_field->rect().intersects(cursor));
        QCOMPARE(m_field->inputMethodQuery(Qt::ImSurroundingText).toString(),
                 QStringLiteral("aXé"));
        QCOMPARE(m_field->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
    }

    // Around a cursor in the middle of a megabyte the input method is told a slice only.
    void inputMethodSurroundingIsBounded() {
        // 2^19 characters of each letter, 2^20 in all, with the cursor where they meet. The
        // letters on either side of the told cursor then show that the slice and the position in
        // it belong together: off by one either way, the wrong letter would be there.
        const QString megabyte = QString(1 << 19, 'a') + QString(1 << 19, 'b');
        m_field->setText(megabyte);
        m_field->setCursorPosition(1 << 19);
        const QString around = m_field->inputMethodQuery(Qt::ImSurroundingText).toString();
        QVERIFY(around.size() <= 1024);
        const int cursor = m_field->inputMethodQuery(Qt::ImCursorPosition).toInt();
        QVERIFY(around.left(cursor).endsWith('a'));
        QVERIFY(around.mid(cursor).startsWith('b'));
        QCOMPARE(m_field->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), around.left(cursor));
    }

    // Moves and selections are made by the field's own calls: where a screen reader listens, Qt
    // holds every key back until the screen reader has seen it, so no key takes effect at once.
    void screenReadersHearOfMoves_data() {
        // Skipping from the data function skips the test as a whole, before rows are made that
        // could not hear anything.
        if (noScreenReaderListens()) {
            QSKIP("no screen reader listens here; run under tools/with-screen-reader");
        }
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("anchorThen");
        QTest::addColumn<int>("cursorThen");
        QTest::addColumn<QStringList>("told");

        QTest::newRow("a move") << "123" << 3 << 3 << 2 << 2 << QStringList{"cursor 2"};
        QTest::newRow("no move, nothing told") << "123" << 0 << 0 << 0 << 0 << QStringList{};
        // As Qt's line edit: while there is a selection, its events carry the cursor.
        QTest::newRow("a selection made")
            << "123" << 3 << 3 << 3 << 2 << QStringList{"selection 2..3 cursor 2"};
        QTest::newRow("a selection turned round")
            << "123" << 1 << 3 << 3 << 1 << QStringList{"selection 1..3 cursor 1"};
        // One event and not two: the cursor's move from 3 to 1 is carried by the event of the
        // selection that went away, and a separate cursor line would have the position read twice.
        QTest::newRow("a selection gone")
            << "1234" << 1 << 3 << 1 << 1 << QStringList{"selection -1..-1 cursor 1"};
        QTest::newRow("a selection gone, the cursor staying")
            << "1234" << 1 << 3 << 3 << 3 << QStringList{"selection -1..-1 cursor 3"};
    }

    void screenReadersHearOfMoves() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(int, anchorThen);
        QFETCH(int, cursorThen);
        QFETCH(QStringList, told);
        m_field->setText(text);
        m_field->setSelection(anchor, cursor);
        // Made after the text and the first selection are set, so the list holds what the one call
        // below caused and can be compared whole.
        ToldScreenReaders screenReaders(m_field.get());
        m_field->setSelection(anchorThen, cursorThen);
        QCOMPARE(screenReaders.events, told);
    }

    void screenReadersHearOfEdits_data() {
        if (noScreenReaderListens()) {
            QSKIP("no screen reader listens here; run under tools/with-screen-reader");
        }
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("typing") << "" << 0 << 0 << "1"
                                << QStringList{"insert '1' at 0", "cursor 1"};
        // The order matters to a listener that follows the text by its events: the removal is told
        // first, so the insertion's position is right for the text as it then is, and the cursor
        // comes last, when the new text is there for it to be in.
        QTest::newRow("typing over a selection")
            << "123" << 0 << 2 << "7"
            << QStringList{"remove '12' at 0", "insert '7' at 0", "selection -1..-1 cursor 1"};
    }

    void screenReadersHearOfEdits() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QStringList, told);
        m_field->setText(text);
        m_field->setSelection(anchor, cursor);
        ToldScreenReaders screenReaders(m_field.get());
        // An edit by a call stands in for the typing, for the reason given with the moves above.
        // It replaces the selection, or inserts at the cursor where there is none.
        m_field->replace(m_field->selectionStart(),
                         m_field->selectionStart() + m_field->selectionLength(), typed);
        QCOMPARE(screenReaders.events, told);
    }

    void screenReadersHearOfTheFocusFirst_data() {
        if (noScreenReaderListens()) {
            QSKIP("no screen reader listens here; run under tools/with-screen-reader");
        }
        QTest::addColumn<int>("reason");
        QTest::addColumn<QStringList>("told");
        // Focus that comes by the keyboard selects the whole answer, "13", with the cursor at its
        // end. A click places the cursor instead, so its row expects a cursor line and no
        // selection.
        const QStringList selected{"focus", "selection 0..2 cursor 2"};
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << selected;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << selected;
        QTest::newRow("a shortcut") << int(Qt::ShortcutFocusReason) << selected;
        QTest::newRow("a click") << int(Qt::MouseFocusReason) << QStringList{"focus", "cursor 1"};
    }

    // Orca drops the focus event of a text whose cursor or selection it heard of first, and
    // then says neither the field's name nor its question.
    void screenReadersHearOfTheFocusFirst() {
        QFETCH(int, reason);
        QFETCH(QStringList, told);
        m_field->setText(QStringLiteral("13"));
        // init() gave the field the focus, and a widget that already has it gets no focus event;
        // it has to lose it before the recorder is made.
        m_field->clearFocus();
        ToldScreenReaders screenReaders(m_field.get());
        if (reason == Qt::MouseFocusReason) {
            QTest::mouseClick(m_field.get(), Qt::LeftButton, {}, boundary(1));
        } else {
            m_field->setFocus(static_cast<Qt::FocusReason>(reason));
        }
        // Lets events that were put off until after the focus change arrive, so that the list is
        // complete when it is compared.
        QCoreApplication::processEvents();
        QVERIFY(m_field->hasFocus());
        QCOMPARE(screenReaders.events, told);
    }
    void composedAsTheLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<Composing>>("steps");

        using Steps = QList<Composing>;
        const QString longAnswer = QStringLiteral("12345678901234567890");
        const Composing accent = composing(QStringLiteral("´"));
        const Composing accented = committing(QStringLiteral("é"));
        QTest::newRow("a dead key") << "13" << 1 << 1 << Steps{accent, accented};
        QTest::newRow("a dead key at the start of a long answer")
            << longAnswer << 0 << 0 << Steps{accent, accented};
        QTest::newRow("a dead key at the end of a long answer")
            << longAnswer << 20 << 20 << Steps{accent, accented};
        // The cursor at the start of 40000 characters has no text before it, so the composed text
        // comes first in the layout with a long stretch behind it.
        QTest::newRow("a dead key at the start of an answer laid out in slices")
            << QString(40000, '1') << 0 << 0 << Steps{accent, accented};
        QTest::newRow("composing over a selection") << "1234" << 1 << 3 << Steps{accent};
        // Composing "abc" with the cursor at 1 shows it after the "a". The layout holds the
        // composed text in the middle of the answer, so the cursor's place is the text before it
        // plus this 1.
        QTest::newRow("the input method's cursor inside its text")
            << "13" << 2 << 2 << Steps{composing(QStringLiteral("abc"), 1)};
        QTest::newRow("the input method hiding the cursor")
            << "13" << 2 << 2 << Steps{composing(QStringLiteral("abc"), 0, true)};
        QTest::newRow("a commit replacing text before the cursor")
            << "abc" << 3 << 3 << Steps{committing(QStringLiteral("X"), -2, 1)};
        QTest::newRow("a selection the input method sets")
            << "12 34" << 5 << 5 << Steps{selecting(-4, 2)};
        // "12" has no strong character, but the layout does while the Hebrew letters are being
        // composed. For a text laid out whole, lay() leaves the direction to what is shown for
        // just this case; taking it from the answer's text alone would draw the composed step left
        // to right.
        QTest::newRow("composing right-to-left text among digits")
            << "12" << 1 << 1
            << Steps{composing(QStringLiteral("אב")), committing(QStringLiteral("אב"))};
        QTest::newRow("composing in right-to-left text")
            << QStringLiteral("אב") << 1 << 1 << Steps{accent, accented};
        // From 1500 this selects 1497 to 1500. The position sent counts in the surrounding text
        // the widget told, so a field that takes it for a position in the whole answer would
        // select elsewhere.
        QTest::newRow("a selection the input method sets far into an answer")
            << QString(2000, '1') << 1500 << 1500 << Steps{selecting(-3, 3)};
    }

    // Beside Qt's line edit, each event of an input method leaves the same text, cursor and
    // selection, drawn alike, and the input method's window goes to the same place.
    void composedAsTheLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QList<Composing>, steps);
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        // `send` is passed as it is: it takes a widget and a step, which is what driven() calls
        // for each.
        const QList<Seen> byField = driven(*beside.field, text, anchor, cursor, steps, send);
        const QList<Seen> byLine = driven(*beside.line, text, anchor, cursor, steps, send);
        QStringList names;
        for (const Composing& step : steps) {
            names.append(step.name());
        }
        compareSteps(byField, byLine, names);
    }

    void screenReaderText() {
        m_field->setAccessibleName(QStringLiteral("Questão 3: resposta"));
        m_field->setText(QStringLiteral("12 34"));
        m_field->setSelection(0, 2);
        // The interface belongs to Qt, which keeps it with the widget; the test must not delete
        // it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_field.get());
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Questão 3: resposta"));
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("12 34"));
        QVERIFY(accessible->state().editable);

        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), 5);
        QCOMPARE(text->text(3, 5), QStringLiteral("34"));
        QCOMPARE(text->cursorPosition(), 2);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 2));
        const QRect first = text->characterRect(0);
        // Screen readers work in screen coordinates, so the field's own rectangle is moved there
        // before the character's is looked for in it.
        QVERIFY(QRect(m_field->mapToGlobal(QPoint(0, 0)), m_field->size()).contains(first));
        // A point three quarters of the way across the first character, centre plus a quarter of
        // its width, is nearer to the boundary behind it, so the offset is 1 and not 0.
        QCOMPARE(text->offsetAtPoint(first.center() + QPoint(first.width() / 4, 0)), 1);

        // Takes the reading function as a pointer to member, so that at, before and after an
        // offset go through one check. The ends start at -1, so a call that leaves them unset
        // shows as "-1" in the result.
        const auto unit = [text](QString (QAccessibleTextInterface::*read)(
                                     int, QAccessible::TextBoundaryType, int*, int*) const,
                                 int offset, QAccessible::TextBoundaryType boundary) {
            int from = -1;
            int to = -1;
            const QString found = (text->*read)(offset, boundary, &from, &to);
            return QStringLiteral("%1 %2-%3").arg(found).arg(from).arg(to);
        };
        using Text = QAccessibleTextInterface;
        QCOMPARE(unit(&Text::textAtOffset, 4, QAccessible::WordBoundary), "34 3-5");
        // For a screen reader the space is a unit by itself, found by Qt's word boundaries,
        // whereas the word keys pass spaces together with a word. So what comes before "34" is the
        // space from 2 to 3, not "12".
        QCOMPARE(unit(&Text::textBeforeOffset, 4, QAccessible::WordBoundary), "  2-3");
        QCOMPARE(unit(&Text::textAfterOffset, 0, QAccessible::WordBoundary), "  2-3");
        QCOMPARE(unit(&Text::textAtOffset, 1, QAccessible::CharBoundary), "2 1-2");
        QCOMPARE(unit(&Text::textBeforeOffset, 1, QAccessible::CharBoundary), "1 0-1");
        QCOMPARE(unit(&Text::textAfterOffset, 1, QAccessible::CharBoundary), "  2-3");
        QCOMPARE(unit(&Text::textAtOffset, 1, QAccessible::LineBoundary), "12 34 0-5");

        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable != nullptr);
        // Both calls act on the text as it is at that moment: the "5" goes in at the end, making
        // "12 345", and then the first three characters are removed.
        editable->insertText(5, QStringLiteral("5"));
        editable->deleteText(0, 3);
        QCOMPARE(m_field->text(), QStringLiteral("345"));
    }

    void screenReaderWordsAcrossSlices_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("wordStart");
        QTest::addColumn<int>("wordEnd");
        // Words are looked for in slices reaching this far either side of where the search is;
        // a word that runs past a slice's edge goes on in the next slice.
        constexpr int Reach = BoundarySearchReach;
        const QString longest =
            QStringLiteral("12 ") + QString(3 * Reach, 'a') + QStringLiteral(" 34");
        // From the middle, both ends of the word are one and a half reaches away, more than one
        // slice covers, so the search has to go on in a further slice in either direction. The
        // edge of a slice must not be reported as a boundary on the way.
        QTest::newRow("in the middle of a word three slices long")
            << longest << 3 + 3 * Reach / 2 << 3 << 3 + 3 * Reach;
        const QString longer =
            QStringLiteral("12 ") + QString(Reach + 100, 'a') + QStringLiteral(" 34");
        // The start is in the first slice, but the end is 100 characters further than a reach from
        // it. The search forward runs out of its slice inside the word and goes on from that edge;
        // the next row is the same case backwards.
        QTest::newRow("near the start of a word that ends past the slice")
            << longer << 5 << 3 << 3 + Reach + 100;
        QTest::newRow("near the end of a word that began before the slice")
            << longer << 3 + Reach + 90 << 3 << 3 + Reach + 100;
        // The last two characters of the text are "34", starting one behind the space that ends
        // the long word. This guards the other side: a word must not be joined with its neighbour
        // because a slice's edge falls between them.
        QTest::newRow("the number after a word longer than a slice")
            << longer << 3 + Reach + 102 << 3 + Reach + 101 << 3 + Reach + 103;
    }

    // A screen reader reads a word whole, however long, wherever its offset is.
    void screenReaderWordsAcrossSlices() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, wordStart);
        QFETCH(int, wordEnd);
        m_field->setText(text);
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(m_field.get())->textInterface();
        QVERIFY(accessible != nullptr);
        int start = -1;
        int end = -1;
        const QString word =
            accessible->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
        // Both the ends and the text are checked, because the text could be right for ends that
        // were given wrongly, and the screen reader uses the ends to move on.
        QCOMPARE(std::pair(start, end), std::pair(wordStart, wordEnd));
        QCOMPARE(word, text.mid(wordStart, wordEnd - wordStart));
    }
};

// The field as the quiz shows it: in Fusion, the style the quiz's own is made from.
int main(int argc, char* argv[]) {
    // The application has to exist before the test object, whose fields are widgets, and outlives
    // it, as locals are destroyed in reverse order. The style is set before a widget is made, so
    // that all are measured and drawn in it.
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    AnswerFieldTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_answer_field.moc"
