// One answer field on its own, used as a student uses a line edit: the editing keys, the mouse,
// the clipboard, undo and its bound, an input method's composing and what a screen reader reads;
// and beside Qt's line edit, driven alike, what it draws and what keys, double clicks, input
// methods and its menu do.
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
#include <optional>

#include "answer_field/answer_field.h"
#include "answer_field/answer_text.h"
#include "line_edit_beside.h"

using namespace ui;

Q_DECLARE_METATYPE(QList<QKeySequence>)

namespace {

QKeySequence key(QKeySequence::StandardKey key) {
    return QKeySequence(key);
}

// What screen readers are told of one object while it lives, an event a line, in the order told.
class ToldScreenReaders {
public:
    explicit ToldScreenReaders(QObject* object) : m_object(object) {
        s_current = this;
        QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }

    ~ToldScreenReaders() {
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }

    QStringList events;

private:
    static void record(QAccessibleEvent* event) {
        if (s_current == nullptr || event->object() != s_current->m_object) {
            return;
        }
        QString told;
        switch (event->type()) {
            case QAccessible::Focus:
                told = QStringLiteral("focus");
                break;
            case QAccessible::TextCaretMoved:
                told = QStringLiteral("cursor %1")
                           .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
                break;
            case QAccessible::TextSelectionChanged: {
                const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
                told = QStringLiteral("selection %1..%2 cursor %3")
                           .arg(selection->selectionStart())
                           .arg(selection->selectionEnd())
                           .arg(selection->cursorPosition());
                break;
            }
            case QAccessible::TextInserted: {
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
                return;
        }
        s_current->events.append(told);
    }

    static inline ToldScreenReaders* s_current = nullptr;
    QObject* m_object;
};

// What an input method sends: a composed text and where its cursor is in it, or a commit that may
// replace text around the cursor, or a selection it works out from the surrounding text it was
// told of. Its positions are, as an input method's are, relative to what the widget told it.
struct Composing {
    QString preedit;
    // Within the composed text; none where the input method leaves the cursor at its end.
    std::optional<int> preeditCursor;
    bool cursorHidden = false;
    QString commit;
    int replaceFrom = 0;
    int replaceLength = 0;
    // The start, from the cursor, and the length of a selection.
    std::optional<QPair<int, int>> selection;

    QString name() const {
        return selection
                   ? QStringLiteral("selecting %1+%2").arg(selection->first).arg(selection->second)
                   : QStringLiteral("composing '%1', committing '%2'").arg(preedit, commit);
    }
};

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

Composing selecting(int fromCursor, int length) {
    Composing step;
    step.selection = QPair<int, int>(fromCursor, length);
    return step;
}

void send(QWidget& widget, const Composing& step) {
    QList<QInputMethodEvent::Attribute> attributes;
    if (!step.preedit.isEmpty()) {
        // Composed text is underlined, as input methods show it.
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        attributes.append(
            {QInputMethodEvent::TextFormat, 0, static_cast<int>(step.preedit.size()), underlined});
    }
    if (step.preeditCursor || step.cursorHidden) {
        attributes.append(
            {QInputMethodEvent::Cursor, step.preeditCursor.value_or(0), step.cursorHidden ? 0 : 1});
    }
    if (step.selection) {
        const int cursor = widget.inputMethodQuery(Qt::ImCursorPosition).toInt();
        attributes.append(
            {QInputMethodEvent::Selection, cursor + step.selection->first, step.selection->second});
    }
    QInputMethodEvent event(step.preedit, attributes);
    if (!step.commit.isEmpty() || step.replaceLength > 0) {
        event.setCommitString(step.commit, step.replaceFrom, step.replaceLength);
    }
    QCoreApplication::sendEvent(&widget, &event);
}

// The widget's context menu, entry by entry in order: whether each is enabled, and where the
// separators are. Qt's line edit names no entries, so they are told apart by their places.
QStringList menuEntries(QWidget& widget) {
    const QPoint middle = widget.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, middle, widget.mapToGlobal(middle));
    QCoreApplication::sendEvent(&widget, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    if (menu == nullptr) {
        return entries;
    }
    for (const QAction* action : menu->actions()) {
        entries.append(action->isSeparator() ? QStringLiteral("-")
                       : action->isEnabled() ? QStringLiteral("on")
                                             : QStringLiteral("off"));
    }
    menu->close();
    return entries;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Composing>)

class AnswerFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AnswerField> m_field;

    // The middle of the boundary before `position`, in the field's coordinates.
    QPoint boundary(qsizetype position) const {
        const QRect character = m_field->characterRect(position);
        return {character.left(), character.center().y()};
    }

    // Qt tells screen readers nothing where the platform's accessibility is off, as it is
    // offscreen; tools/with-screen-reader turns it on, and there the tests of what they are told
    // must run.
    static bool noScreenReaderListens() {
        return !QAccessible::isActive() && !qEnvironmentVariableIsSet("SCREEN_READER_LOG");
    }

private Q_SLOTS:
    void init() {
        m_field = std::make_unique<AnswerField>();
        m_field->resize(200, 21);
        m_field->show();
        m_field->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_field.get()));
        m_field->setFocus();
    }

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

        const QString longAnswer = QStringLiteral("12345678901234567890");
        QTest::newRow("empty") << "" << 0 << 0 << -1 << false;
        QTest::newRow("an answer") << "13" << 0 << 0 << -1 << false;
        QTest::newRow("scrolled to its end") << longAnswer << 0 << 0 << -1 << false;
        QTest::newRow("scrolled back a little") << longAnswer << 0 << 0 << 12 << false;
        QTest::newRow("scrolled back to its start") << longAnswer << 0 << 0 << 0 << false;
        QTest::newRow("selected") << "12 34" << 0 << 2 << -1 << false;
        QTest::newRow("selected across the edge") << longAnswer << 3 << 12 << -1 << false;
        QTest::newRow("accents and a pair of surrogates")
            << QStringLiteral("é€😀 e\u0301") << 0 << 0 << -1 << false;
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
        m_field.reset();
        LineEditBeside beside;
        QVERIFY(beside.show());
        QLineEdit* line = beside.line;
        AnswerField* field = beside.field;
        // Neither shows a cursor, whose blinking no picture may depend on.
        if (QWidget* focusWidget = QApplication::focusWidget()) {
            focusWidget->clearFocus();
        }
        line->setText(text);
        field->setText(text);
        if (selectionLength > 0) {
            line->setSelection(selectionStart, selectionLength);
            field->setSelection(selectionStart, selectionStart + selectionLength);
        }
        const auto picture = [focused](QWidget* widget) {
            if (focused) {
                widget->setFocus();
            }
            return widget->grab().toImage();
        };
        const auto compare = [&] {
            const QImage fieldPicture = picture(field);
            QCOMPARE(field->hasFocus(), focused);
            const QImage linePicture = picture(line);
            QCOMPARE(line->hasFocus(), focused);
            QCOMPARE(fieldPicture, linePicture);
        };
        compare();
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
        const QString longAnswer = QStringLiteral("12345678901234567890");
        const QString longerThanASlice = QStringLiteral("0123456789").repeated(200);

        // Words end at full stops, commas and the other punctuation Qt's line edit stops at.
        QTest::newRow("words deleted back through a decimal")
            << "3.5" << 3 << 3 << Keys{wordBack, wordBack, wordBack};
        QTest::newRow("words deleted forward through a decimal comma")
            << "3,5" << 0 << 0 << Keys{wordForward, wordForward, wordForward};
        QTest::newRow("words right and left through a sum")
            << "1,5 + 2.5" << 0 << 0
            << Keys{wordRight, wordRight, wordRight, wordRight, wordRight, wordLeft, wordLeft};
        QTest::newRow("words left through an exponent")
            << "35E-1 $FF" << 9 << 9 << Keys{wordLeft, wordLeft, wordLeft, wordLeft, wordLeft};
        QTest::newRow("words selected right")
            << "-0,25 12" << 0 << 0
            << Keys{key(QKeySequence::SelectNextWord), key(QKeySequence::SelectNextWord)};
        // Keys that reach past what a slice lays out.
        QTest::newRow("word right across a number longer than a slice")
            << QString(5000, '1') << 0 << 0 << Keys{wordRight};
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
        for (const auto& [name, modifiers] : held) {
            const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key_Backspace));
            QTest::addRow("%s and backspace", name) << "12 34" << 5 << 5 << Keys{pressed, pressed};
        }
        // Right-to-left text, aligned right, its arrows going the way they point.
        const QString hebrew = QStringLiteral("אבג דה");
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
        QTest::newRow("right to left, an answer laid out in slices")
            << hebrew.repeated(7000) << 42000 << 42000 << Keys{right, right, Qt::Key_1, left};
        QTest::newRow("right to left, with digits typed")
            << QStringLiteral("אב") << 2 << 2 << Keys{Qt::Key_1, Qt::Key_2, left, Qt::Key_3};
        QTest::newRow("right to left, its last letter deleted")
            << QStringLiteral("12 א") << 4 << 4 << Keys{backspace, right};
        QTest::newRow("right to left, numbers after a word")
            << QStringLiteral("אב 12") << 5 << 5 << Keys{right, right, right, wordRight};
        QTest::newRow("left to right, a right-to-left word after numbers")
            << QStringLiteral("12 אב") << 5 << 5 << Keys{left, left, left, wordLeft};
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
        const auto press = [](QWidget& edit, const QKeySequence& key) {
            QTest::keySequence(&edit, key);
        };
        const QList<Seen> byField = driven(*beside.field, text, anchor, cursor, keys, press);
        const QList<Seen> byLine = driven(*beside.line, text, anchor, cursor, keys, press);
        QStringList steps;
        for (const QKeySequence& key : keys) {
            steps.append(key.toString());
        }
        compareSteps(byField, byLine, steps);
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
        QTest::newRow("a run of punctuation") << "1.,-5" << 2;
        QTest::newRow("a number before spaces") << "12  34" << 1;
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
            const auto xAt = [&edit](int position) {
                edit.setCursorPosition(position);
                edit.grab();
                return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
            };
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
        QList<char16_t> characters;
        for (char16_t c = 0; c < 0x300; ++c) {
            characters.append(c);
        }
        for (char16_t c = 0x2000; c < 0x2070; ++c) {
            characters.append(c);
        }
        characters += {0x1680, 0x180e, 0x2212, 0x3000, 0x3001, 0x05d0, 0xfeff, 0xfffc, 0xff0c};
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
            const QString text = u'a' + QString(QChar(c)) + u'a';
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
        QTest::newRow("backspace at the start is no step of undo")
            << "13" << 2 << 2
            << Keys{Qt::Key_5, key(QKeySequence::MoveToStartOfLine), backspace,
                    key(QKeySequence::Undo)}
            << "13" << 2 << 2;
        QTest::newRow("backspace takes a surrogate pair whole")
            << emoji << 3 << 3 << Keys{backspace} << "a1" << 1 << 1;
        QTest::newRow("backspace takes the accent alone")
            << accented << 2 << 2 << Keys{backspace} << "ex" << 1 << 1;
        QTest::newRow("delete takes the grapheme")
            << accented << 0 << 0 << Keys{key(QKeySequence::Delete)} << "x" << 0 << 0;
        QTest::newRow("delete a selection")
            << "1234" << 1 << 3 << Keys{key(QKeySequence::Delete)} << "14" << 1 << 1;
        QTest::newRow("left by grapheme")
            << accented << 3 << 3 << Keys{left, left} << accented << 0 << 0;
        QTest::newRow("right over a surrogate pair")
            << emoji << 1 << 1 << Keys{right} << emoji << 3 << 3;
        QTest::newRow("left closes a selection at its start")
            << "1234" << 3 << 1 << Keys{left} << "1234" << 1 << 1;
        QTest::newRow("right closes a selection at its end")
            << "1234" << 1 << 3 << Keys{right} << "1234" << 3 << 3;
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
        const qsizetype anchorSeen =
            m_field->hasSelectedText() && m_field->selectionStart() == m_field->cursorPosition()
                ? m_field->selectionStart() + m_field->selectionLength()
                : m_field->selectionStart();
        QCOMPARE(anchorSeen, anchorAfter);
    }

    // Enter goes on to the window, whose buttons may take it; typed keys stay in the field.
    void enterPassesOn() {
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

        QTest::mouseClick(m_field.get(), Qt::LeftButton, Qt::ShiftModifier, boundary(5));
        QCOMPARE(m_field->selectedText(), QStringLiteral("2 34"));

        QTest::mouseClick(m_field.get(), Qt::LeftButton, {}, boundary(2));
        QVERIFY(!m_field->hasSelectedText());
        QCOMPARE(m_field->cursorPosition(), 2);

        QTest::mouseDClick(m_field.get(), Qt::LeftButton, {}, boundary(4));
        QCOMPARE(m_field->selectedText(), QStringLiteral("345"));
    }

    // A drag past the field's right edge scrolls it: the far end of a long text comes into reach.
    // As the line edit, it scrolls as it is painted, which the desktop does between moves.
    void mouseDragScrolls() {
        m_field->setText(QString(2000, '1'));
        m_field->setCursorPosition(0);
        const QPoint pastTheEnd(m_field->width() + 50, m_field->height() / 2);
        QTest::mousePress(m_field.get(), Qt::LeftButton, {}, boundary(0));
        for (int move = 0; move < 40; ++move) {
            QTest::mouseMove(m_field.get(), pastTheEnd);
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(m_field.get(), Qt::LeftButton, {}, pastTheEnd);
        QVERIFY2(m_field->selectionLength() > 200,
                 qPrintable(QString::number(m_field->selectionLength())));
        QVERIFY(m_field->characterRect(0).isNull() || m_field->characterRect(0).right() < 0);
    }

    void clipboard_data() {
        QTest::addColumn<QKeySequence>("copy");
        QTest::addColumn<QKeySequence>("cut");
        QTest::addColumn<QKeySequence>("paste");
        QTest::newRow("standard keys")
            << key(QKeySequence::Copy) << key(QKeySequence::Cut) << key(QKeySequence::Paste);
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
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("34"));
        QTest::keySequence(m_field.get(), QKeySequence::SelectStartOfLine);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("12 "));

        clipboard->setText(QStringLiteral("56"), QClipboard::Selection);
        QTest::mouseClick(m_field.get(), Qt::MiddleButton, {}, boundary(2));
        QCOMPARE(m_field->text(), QStringLiteral("1256 34"));
        QCOMPARE(m_field->cursorPosition(), 4);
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
                entries.append(action->text().section(u'\t', 0, 0) +
                               (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
            }
        }
        const QStringList expected{"&Desfazer (off)", "&Refazer (off)", "Recort&ar",
                                   "&Copiar",         "Co&lar",         "&Excluir",
                                   "Selecionar &tudo"};
        QCOMPARE(entries, expected);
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
        const auto entries = [&](auto& edit) {
            QGuiApplication::clipboard()->setText(clipboard);
            driven(edit, text, anchor, cursor, keys, [](QWidget& widget, const QKeySequence& key) {
                QTest::keySequence(&widget, key);
            });
            return menuEntries(edit);
        };
        const QStringList byField = entries(*beside.field);
        QCOMPARE(byField.size(), 9);
        QCOMPARE(byField, entries(*beside.line));
    }

    // The history keeps its newest steps within the bound; a larger edit keeps none.
    void undoBound() {
        const QString thousand(1000, '1');
        QGuiApplication::clipboard()->setText(thousand);
        constexpr int Pastes = 20;
        for (int paste = 0; paste < Pastes; ++paste) {
            QTest::keySequence(m_field.get(), QKeySequence::Paste);
            QVERIFY(m_field->undoKept() <= AnswerField::UndoBound);
        }
        QCOMPARE(m_field->text().size(), Pastes * 1000);
        const qsizetype kept = AnswerField::UndoBound / 1000;
        for (qsizetype undo = 0; undo < kept; ++undo) {
            QVERIFY(m_field->isUndoAvailable());
            m_field->undo();
        }
        QVERIFY(!m_field->isUndoAvailable());
        QCOMPARE(m_field->text().size(), (Pastes - kept) * 1000);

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
            QTest::keySequence(m_field.get(), QKeySequence::MoveToStartOfLine);
        }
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
        QTest::keySequence(m_field.get(), QKeySequence::Undo);
        QCOMPARE(m_field->text().size(), pasted - large.size());
    }

    // The paragraph's direction, kept edit by edit, is at each step the one Qt reads from the
    // whole text: random edits, from a fixed seed, of strong characters of either direction,
    // digits and spaces, isolates and halves of surrogate pairs.
    void directionAsQtReadsIt() {
        const QString pieces[] = {
            QStringLiteral("1"),      QStringLiteral(" "),      QStringLiteral("a"),
            QStringLiteral("א"),      QStringLiteral("ب"),      QStringLiteral("\u2067"),
            QStringLiteral("\u2066"), QStringLiteral("\u2069"), QStringLiteral("𐤀"),
            QString(QChar(0xd802)),   QString(QChar(0xdd00)),   QStringLiteral("12 ")};
        QRandomGenerator random(23);
        AnswerText text;
        for (int edit = 0; edit < 20000; ++edit) {
            const auto size = static_cast<int>(text.size());
            const int start = random.bounded(size + 1);
            const int end = std::min(size, start + random.bounded(3));
            QString inserted;
            for (int piece = random.bounded(3); piece > 0; --piece) {
                inserted += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
            }
            if (text.size() > 40) {
                text.setText(inserted);
            } else {
                text.replace(start, end, inserted);
            }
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
        QCOMPARE(m_field->text(), QStringLiteral("ab"));
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("é"));
        QCoreApplication::sendEvent(m_field.get(), &committed);
        QCOMPARE(m_field->text(), QStringLiteral("abé"));
        QCOMPARE(m_field->cursorPosition(), 3);

        QInputMethodEvent replacing;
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
        m_field->clearFocus();
        ToldScreenReaders screenReaders(m_field.get());
        if (reason == Qt::MouseFocusReason) {
            QTest::mouseClick(m_field.get(), Qt::LeftButton, {}, boundary(1));
        } else {
            m_field->setFocus(static_cast<Qt::FocusReason>(reason));
        }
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
        QTest::newRow("a dead key at the start of an answer laid out in slices")
            << QString(40000, '1') << 0 << 0 << Steps{accent, accented};
        QTest::newRow("composing over a selection") << "1234" << 1 << 3 << Steps{accent};
        QTest::newRow("the input method's cursor inside its text")
            << "13" << 2 << 2 << Steps{composing(QStringLiteral("abc"), 1)};
        QTest::newRow("the input method hiding the cursor")
            << "13" << 2 << 2 << Steps{composing(QStringLiteral("abc"), 0, true)};
        QTest::newRow("a commit replacing text before the cursor")
            << "abc" << 3 << 3 << Steps{committing(QStringLiteral("X"), -2, 1)};
        QTest::newRow("a selection the input method sets")
            << "12 34" << 5 << 5 << Steps{selecting(-4, 2)};
        QTest::newRow("composing right-to-left text among digits")
            << "12" << 1 << 1
            << Steps{composing(QStringLiteral("אב")), committing(QStringLiteral("אב"))};
        QTest::newRow("composing in right-to-left text")
            << QStringLiteral("אב") << 1 << 1 << Steps{accent, accented};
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
        QVERIFY(QRect(m_field->mapToGlobal(QPoint(0, 0)), m_field->size()).contains(first));
        QCOMPARE(text->offsetAtPoint(first.center() + QPoint(first.width() / 4, 0)), 1);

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
        QCOMPARE(unit(&Text::textBeforeOffset, 4, QAccessible::WordBoundary), "  2-3");
        QCOMPARE(unit(&Text::textAfterOffset, 0, QAccessible::WordBoundary), "  2-3");
        QCOMPARE(unit(&Text::textAtOffset, 1, QAccessible::CharBoundary), "2 1-2");
        QCOMPARE(unit(&Text::textBeforeOffset, 1, QAccessible::CharBoundary), "1 0-1");
        QCOMPARE(unit(&Text::textAfterOffset, 1, QAccessible::CharBoundary), "  2-3");
        QCOMPARE(unit(&Text::textAtOffset, 1, QAccessible::LineBoundary), "12 34 0-5");

        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable != nullptr);
        editable->insertText(5, QStringLiteral("5"));
        editable->deleteText(0, 3);
        QCOMPARE(m_field->text(), QStringLiteral("345"));
    }
};

// The field as the quiz shows it: in Fusion, the style the quiz's own is made from.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    AnswerFieldTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_answer_field.moc"
