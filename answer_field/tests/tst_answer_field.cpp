// One answer field on its own, used as a student uses a line edit: the editing keys, the mouse,
// the clipboard, undo and its bound, an input method's composing and what a screen reader reads.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

#include "answer_field/answer_field.h"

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

}  // namespace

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
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restoreFlashTime =
            qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        QWidget window;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        window.setFont(font);
        auto* line = new QLineEdit(&window);
        auto* field = new AnswerField(&window);
        line->setGeometry(0, 0, 49, 21);
        field->setGeometry(0, 30, 49, 21);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Neither shows a cursor, whose blinking no picture may depend on.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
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
    void mouseDragScrolls() {
        m_field->setText(QString(2000, '1'));
        m_field->setCursorPosition(0);
        const QPoint pastTheEnd(m_field->width() + 50, m_field->height() / 2);
        QTest::mousePress(m_field.get(), Qt::LeftButton, {}, boundary(0));
        for (int move = 0; move < 40; ++move) {
            QTest::mouseMove(m_field.get(), pastTheEnd);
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
        QCOMPARE(QPair(start, end), QPair(0, 2));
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
