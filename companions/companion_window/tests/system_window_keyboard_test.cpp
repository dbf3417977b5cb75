// Bivalo's and Trivalo's window used by keyboard: Tab through the rows, Enter and Space on the
// buttons, the outcome taking the focus, the steps read item by item, and the focus marked.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cstddef>

#include "companion_window/system_window.h"
#include "companion_window/wrapped_text.h"
#include "companion_window_fixture.h"
#include "wording/spoken_text.h"

using namespace companion_window_fixture;

// Drives a freshly built window with simulated key events and checks where the focus lands and
// what the accessibility interfaces report. Each test shows the window and requires it to be
// active before it relies on focus, since Qt gives no focus widget to an application without an
// active window. All but the Tab order test then type a system and solve it, because the answer
// and the steps are examined only once there is an outcome. The slots ending in _data supply rows
// to the test of the same name, which fetches them by column name and type; the windows share
// nothing, though the clipboard outlives them.
class TestSystemWindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheRows_data();
    void tabFollowsTheRows();
    void focusedButtonsPressOnEnterAndSpace_data();
    void focusedButtonsPressOnEnterAndSpace();
    void outcomeTakesTheKeyboard_data();
    void outcomeTakesTheKeyboard();
    void stepsAreReadItemByItem();
    void focusIsMarked_data();
    void focusIsMarked();
};

// The names are in visiting order: each equation's coefficients, its constant term, then the two
// buttons. That makes 2 × 3 + 2 = 8 stops for two unknowns and 3 × 4 + 2 = 14 for three, so a
// control added among them needs its place in both lists.
void TestSystemWindowKeyboard::tabFollowsTheRows_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("bivalo") << 2
                            << QStringList{"Equação 1, coeficiente de x",
                                           "Equação 1, coeficiente de y",
                                           "Equação 1, termo independente",
                                           "Equação 2, coeficiente de x",
                                           "Equação 2, coeficiente de y",
                                           "Equação 2, termo independente",
                                           "Resolver",
                                           "Limpar"};
    QTest::newRow("trivalo") << 3
                             << QStringList{"Equação 1, coeficiente de x",
                                            "Equação 1, coeficiente de y",
                                            "Equação 1, coeficiente de z",
                                            "Equação 1, termo independente",
                                            "Equação 2, coeficiente de x",
                                            "Equação 2, coeficiente de y",
                                            "Equação 2, coeficiente de z",
                                            "Equação 2, termo independente",
                                            "Equação 3, coeficiente de x",
                                            "Equação 3, coeficiente de y",
                                            "Equação 3, coeficiente de z",
                                            "Equação 3, termo independente",
                                            "Resolver",
                                            "Limpar"};
}

void TestSystemWindowKeyboard::tabFollowsTheRows() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, names);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    fieldsOf(window, static_cast<std::size_t>(unknowns)).front()->setFocus();

    QStringList visited;
    // The widget is recorded before Tab is sent, so the first entry is the field focused above.
    // The Tab sent from the last stop is not checked: where the focus goes after "Limpar" is left
    // open here.
    for (qsizetype i = 0; i < names.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        const auto* button = qobject_cast<QPushButton*>(focused);
        // Buttons are known by their visible text, fields by their accessible name, which is what
        // the expected lists hold.
        visited << (button ? button->text() : focused->accessibleName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, names);
}

// Qt has separate codes for the main Enter key and the keypad's, so a button that handles one may
// still ignore the other. The codes are stored as int because the column type must match the type
// fetched.
void TestSystemWindowKeyboard::focusedButtonsPressOnEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// One window goes through solving, copying and clearing in that order: copying needs an answer,
// and clearing comes last because it empties the answer that the copied text is compared with.
void TestSystemWindowKeyboard::focusedButtonsPressOnEnterAndSpace() {
    QFETCH(int, key);
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // x + y = 111 and x − y = 33 add up to 2x = 144, hence x = 72 and y = 39.
    typeSystem(fields, {"1", "1", "111", "1", "-1", "33"});
    const auto press = [key](QPushButton* button) {
        button->setFocus();
        QTest::keyClick(button, static_cast<Qt::Key>(key));
    };

    press(window.findChild<QPushButton*>("SolveButton"));
    QCOMPARE(answerOf(window),
             QStringLiteral("Sistema possível e determinado: uma única solução.\nx = 72\ny = 39\n"
                            "S = {(72, 39)} (SPD)"));
    // Emptied first so that text left from earlier cannot pass for what the button copies.
    QGuiApplication::clipboard()->clear();
    press(window.findChild<QPushButton*>("CopyButton"));
    // Only the beginning is compared, as the copied text may go on after the answer.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(answerOf(window)));
    press(window.findChild<QPushButton*>("ClearButton"));
    QVERIFY(answerOf(window).isEmpty());
    QVERIFY(fields.front()->text().isEmpty());
}

// One row for each kind of outcome. In the second, doubling x + y = 2 gives 2x + 2y = 4, which
// contradicts 5. In the third, the second equation is twice the first, and subtracting x + y + z =
// 3 from the first leaves y + 2z = 3, so with z = alfa, y = 3 − 2 alfa and x = alfa.
void TestSystemWindowKeyboard::outcomeTakesTheKeyboard_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("rest");
    QTest::newRow("bivalo, one solution")
        << 2 << QStringList{"1", "1", "111", "1", "-1", "33"}
        << "Sistema possível e determinado: uma única solução."
        << "x igual a 72.\ny igual a 39.\nO conjunto solução é "
           "formado pelo par ordenado 72 e 39. Sistema possível e "
           "determinado.";
    QTest::newRow("bivalo, no solution")
        << 2 << QStringList{"1", "1", "2", "2", "2", "5"}
        << "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz todas as "
           "equações ao mesmo tempo."
        << "O conjunto solução é vazio. Sistema impossível.";
    QTest::newRow("trivalo, infinitely many")
        << 3 << QStringList{"1", "2", "3", "6", "2", "4", "6", "12", "1", "1", "1", "3"}
        << "Sistema possível e indeterminado: infinitas soluções."
        << "A incógnita z é livre: z igual a alfa, com alfa real qualquer.\nx igual a alfa.\n"
           "y igual a 3 menos 2 alfa.\nO conjunto solução é formado pelas ternas ordenadas alfa, "
           "3 menos 2 alfa e alfa, com alfa real qualquer. Sistema possível e indeterminado.";
}

// Enter takes the keyboard to the answer, a read-only text named by the spoken outcome and values,
// so that a screen reader says it at once; Tab goes on from it to the steps.
void TestSystemWindowKeyboard::outcomeTakesTheKeyboard() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(QString, outcome);
    QFETCH(QString, rest);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    auto* answer = window.findChild<companion_window::WrappedText*>("AnswerText");
    // Before solving, the answer takes no focus at all; the same is required again after clearing,
    // at the end.
    QCOMPARE(answer->focusPolicy(), Qt::NoFocus);

    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), answer);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(answer);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QVERIFY(read->state().focused && read->state().readOnly);
    // The lines of the spoken values are joined by spaces into one sentence run, so "x igual a
    // 72.\ny igual a 39." is expected as "x igual a 72. y igual a 39.". The replacement works on a
    // copy, since it changes the string in place.
    const QString shown =
        rest.isEmpty() ? outcome : outcome + u' ' + QString(rest).replace(u'\n', u' ');
    QCOMPARE(read->text(QAccessible::Name),
             QString::fromStdString(wording::speakable(shown.toStdString())));

    QTest::keyClick(answer, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StepsView"));
    // The page shows where the steps are read from, not the middle of the steps.
    QAccessibleInterface* reached =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("StepsView"))
            ->focusChild();
    QVERIFY(reached && sightOf(window).contains(reached->rect()));
    QTest::mouseClick(window.findChild<QPushButton*>("ClearButton"), Qt::LeftButton);
    QCOMPARE(answer->focusPolicy(), Qt::NoFocus);
}

// The arrows, Page Up and Page Down, Home and End take the keyboard from item to item of the
// steps, each brought into sight and given to screen readers as the focused child.
void TestSystemWindowKeyboard::stepsAreReadItemByItem() {
    companion_window::SystemWindow window(3);
    // Small enough that the steps must scroll, which the comparison of scroll positions after End
    // and Home depends on.
    window.resize(700, 500);
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    typeSystem(fields, {"1", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    auto* steps = window.findChild<QWidget*>("StepsView");
    steps->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(steps);
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Enough items for the page keys to have somewhere to go.
    QVERIFY(items.size() > 10);
    const QScrollBar* scrolled = pageOf(window)->verticalScrollBar();
    // The item the keyboard is on, which must be whole in sight.
    const auto reached = [&] {
        QAccessibleInterface* focused = page->focusChild();
        if (!focused || !focused->state().focused) return -1;
        if (!sightOf(window).contains(focused->rect())) return -2;
        return page->indexOfChild(focused);
    };

    QCOMPARE(reached(), 0);
    QTest::keyClick(steps, Qt::Key_Down);
    QCOMPARE(reached(), 1);
    QTest::keyClick(steps, Qt::Key_Up);
    // The second Up is pressed on the first item already and must stay there, neither wrapping to
    // the end nor losing the focus.
    QTest::keyClick(steps, Qt::Key_Up);
    QCOMPARE(reached(), 0);
    QTest::keyClick(steps, Qt::Key_End);
    QCOMPARE(reached(), items.size() - 1);
    const int atEnd = scrolled->value();
    QTest::keyClick(steps, Qt::Key_PageUp);
    const int pageUp = reached();
    // The lower limit also rules out both negative results; how far a page goes depends on the
    // layout, so only the direction is checked.
    QVERIFY(pageUp >= 0 && pageUp < items.size() - 1);
    QTest::keyClick(steps, Qt::Key_Home);
    QCOMPARE(reached(), 0);
    QVERIFY(scrolled->value() < atEnd);
    QTest::keyClick(steps, Qt::Key_PageDown);
    QVERIFY(reached() > 0);
    // Exactly one item may report itself focused, so the ones left behind must have dropped that
    // state.
    for (int i = 0; i < items.size(); ++i) QCOMPARE(items[i]->state().focused, i == reached());
}

void TestSystemWindowKeyboard::focusIsMarked_data() {
    QTest::addColumn<QString>("part");
    QTest::newRow("answer") << "AnswerText";
    QTest::newRow("steps") << "StepsView";
}

// The part with the keyboard's focus looks otherwise than without it.
void TestSystemWindowKeyboard::focusIsMarked() {
    QFETCH(QString, part);
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1", "1", "111", "1", "-1", "33"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    auto* shown = window.findChild<QWidget*>(part);
    shown->setFocus(Qt::TabFocusReason);
    // Pending events are handled before each picture, so that it shows the focus change just made.
    QCoreApplication::processEvents();
    const QImage focused = window.grab().toImage();
    // Away to a button: the fields are folded once solved.
    window.findChild<QWidget*>("SolveButton")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QRect area(shown->mapTo(&window, QPoint(0, 0)), shown->size());
    const qreal scale = focused.devicePixelRatio();
    // The picture is measured in device pixels and the widget in logical ones. At a ratio of 2, a
    // part at (10, 20) sized 300 × 40 is cut out at (20, 40) sized 600 × 80.
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    QVERIFY(focused.copy(pixels) != window.grab().toImage().copy(pixels));
}

QTEST_MAIN(TestSystemWindowKeyboard)
#include "system_window_keyboard_test.moc"
