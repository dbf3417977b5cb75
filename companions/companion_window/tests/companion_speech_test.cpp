// What the window gives screen readers beside what it shows: the window as a frame, the
// instructions, the keys from the answer into the steps, what the buttons and keys did, a
// refusal said once, a field's whole value, and no mark a screen reader names aloud.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cstddef>

#include "companion_window/system_window.h"
#include "companion_window/wrapped_text.h"

namespace {

constexpr const char* Suffixes[] = {"X", "Y", "Z"};

// The marks Orca names aloud at its default punctuation level that a text could hold.
const QRegularExpression NamedMarks(QStringLiteral("[:;()\"\\-\\[\\]{}|·–—₀-₉]"));

QList<QLineEdit*> fieldsOf(const QWidget& window, std::size_t unknowns) {
    QList<QLineEdit*> fields;
    for (std::size_t equation = 1; equation <= unknowns; ++equation) {
        for (std::size_t column = 0; column <= unknowns; ++column) {
            fields << window.findChild<QLineEdit*>(
                QStringLiteral("Equation%1%2")
                    .arg(equation)
                    .arg(column == unknowns ? QStringLiteral("Constant")
                                            : QString::fromLatin1(Suffixes[column])));
        }
    }
    return fields;
}

void typeSystem(const QList<QLineEdit*>& fields, const QStringList& texts) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i]->clear();
        QTest::keyClicks(fields[i], texts[i]);
    }
}

QString spokenName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Counts the times a widget comes to show, which is when a screen reader speaks a notification.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++count;
        return false;
    }
};

// Every name and description in the window's accessible tree, the steps' items included.
void collectTexts(QAccessibleInterface* node, QStringList& texts) {
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) collectTexts(child, texts);
    }
}

}  // namespace

class TestCompanionSpeech : public QObject {
    Q_OBJECT

private slots:
    void windowIsAFrameWithItsInstructions();
    void keysOnTheAnswerEnterTheSteps_data();
    void keysOnTheAnswerEnterTheSteps();
    void stepsSayWhereTheyEnd();
    void buttonsAndZoomSayWhatTheyDid();
    void refusalIsSaidOnceByTheNotice();
    void fieldGivesItsWholeValue();
    void noTextNamesAMark_data();
    void noTextNamesAMark();
};

// Orca says "Bivalo frame" for the window, and the instructions as the first field's
// description, in words it reads without naming a mark.
void TestCompanionSpeech::windowIsAFrameWithItsInstructions() {
    companion_window::SystemWindow window(2);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    const QString instructions =
        QAccessible::queryAccessibleInterface(fields.front())->text(QAccessible::Description);
    QVERIFY(instructions.contains(QStringLiteral("Enter resolve o sistema")));
    QVERIFY(instructions.contains(QStringLiteral("Control mais e Control menos")));
    QVERIFY2(!instructions.contains(NamedMarks), qPrintable(instructions));
    // Heard once, where the keyboard starts, not again at every field.
    for (qsizetype i = 1; i < fields.size(); ++i)
        QVERIFY(QAccessible::queryAccessibleInterface(fields[i])
                    ->text(QAccessible::Description)
                    .isEmpty());
}

void TestCompanionSpeech::keysOnTheAnswerEnterTheSteps_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("Down") << int(Qt::Key_Down) << false;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << false;
    QTest::newRow("End") << int(Qt::Key_End) << true;
}

// From the answer, which Enter reads, the keys that go through the steps go into them.
void TestCompanionSpeech::keysOnTheAnswerEnterTheSteps() {
    QFETCH(int, key);
    QFETCH(bool, toTheEnd);
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"2", "3", "8", "1", "-1", "-1"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    auto* answer = window.findChild<companion_window::WrappedText*>("AnswerText");
    QCOMPARE(QApplication::focusWidget(), answer);

    QTest::keyClick(answer, static_cast<Qt::Key>(key));
    auto* steps = window.findChild<QWidget*>("StepsView");
    QCOMPARE(QApplication::focusWidget(), steps);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(steps);
    QAccessibleInterface* reached = page->focusChild();
    QVERIFY(reached);
    QCOMPARE(page->indexOfChild(reached), toTheEnd ? page->childCount() - 1 : 0);
}

// Up on the first item and Down on the last say so through the notification, which shows
// nothing; between them the arrows move as before.
void TestCompanionSpeech::stepsSayWhereTheyEnd() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"2", "3", "8", "1", "-1", "-1"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    auto* steps = window.findChild<QWidget*>("StepsView");
    auto* status = window.findChild<QLabel*>("StatusNotice");
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->role(), QAccessible::Notification);
    ShowCounter shows(status);

    QTest::keyClick(steps, Qt::Key_Up);
    QCOMPARE(shows.count, 1);
    QCOMPARE(spokenName(status), QStringLiteral("início"));
    QTest::keyClick(steps, Qt::Key_Down);
    QCOMPARE(shows.count, 1);
    QTest::keyClick(steps, Qt::Key_End);
    QTest::keyClick(steps, Qt::Key_Down);
    QCOMPARE(shows.count, 2);
    QCOMPARE(spokenName(status), QStringLiteral("fim"));
    QVERIFY(status->text().isEmpty());
}

// Limpar, Copiar and the zoom say what they did; the window shows no new text for it.
void TestCompanionSpeech::buttonsAndZoomSayWhatTheyDid() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"2", "3", "8", "1", "-1", "-1"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    auto* status = window.findChild<QLabel*>("StatusNotice");
    ShowCounter shows(status);

    QTest::mouseClick(window.findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    QCOMPARE(shows.count, 1);
    QCOMPARE(spokenName(status), QStringLiteral("Resposta e resolução copiadas"));
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(shows.count, 2);
    QCOMPARE(spokenName(status), QStringLiteral("Tamanho 110 %"));
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(spokenName(status), QStringLiteral("Tamanho 100 %"));
    QTest::mouseClick(window.findChild<QPushButton*>("ClearButton"), Qt::LeftButton);
    QCOMPARE(shows.count, 4);
    QCOMPARE(spokenName(status), QStringLiteral("Campos limpos"));
    QVERIFY(fields.front()->hasFocus());
    QVERIFY(status->text().isEmpty());
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->isHidden());
}

// The notice says the refused field's name and reason in words; the field, which the focus is
// sent to, describes the reason only once the focus has left it, so that it is heard once. The
// tooltip, for the eye, keeps the reason as written.
void TestCompanionSpeech::refusalIsSaidOnceByTheNotice() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1", "3#", "2", "1", "-1", "0"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QVERIFY(fields[1]->hasFocus());
    auto* notice = window.findChild<QLabel*>("ErrorLabel");
    QCOMPARE(notice->text(), QStringLiteral("Confira o campo \"Equação 1, coeficiente de y\". O "
                                            "caractere \"#\" não faz parte de um número."));
    QCOMPARE(spokenName(notice), QStringLiteral("Confira o campo Equação 1, coeficiente de y. O "
                                                "caractere # não faz parte de um número."));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fields[1]);
    QVERIFY(field->text(QAccessible::Description).isEmpty());
    QCOMPARE(fields[1]->toolTip(), QStringLiteral("O caractere \"#\" não faz parte de um número."));

    QTest::keyClick(fields[1], Qt::Key_Tab);
    QTRY_COMPARE(field->text(QAccessible::Description),
                 QStringLiteral("O caractere # não faz parte de um número."));
    // Typing in the field again takes the reason away, but tells of it only once the focus has
    // left, as a description spoken over the typing would be.
    fields[1]->setFocus();
    QTest::keyClick(fields[1], Qt::Key_Backspace);
    QVERIFY(field->text(QAccessible::Description).isEmpty());
    QVERIFY(!fields[1]->property("invalid").toBool());
}

// Tab selects the value only once the focus has been told of, and the value is one run of text,
// which Orca reads whole: "1/2 selected".
void TestCompanionSpeech::fieldGivesItsWholeValue() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1/2", "3", "", "", "", ""});
    fields[1]->setFocus();
    QTest::keyClick(fields[1], Qt::Key_Backtab);
    QVERIFY(fields[0]->hasFocus());
    QVERIFY(!fields[0]->hasSelectedText());
    QTRY_COMPARE(fields[0]->selectedText(), QStringLiteral("1/2"));

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fields[0]);
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("1/2"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
    for (int offset = 0; offset < 3; ++offset) {
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
    QCOMPARE(text->text(0, 3), QStringLiteral("1/2"));
    QVERIFY(!text->characterRect(2).isEmpty());
}

void TestCompanionSpeech::noTextNamesAMark_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("bivalo, one solution, fractions")
        << 2 << QStringList{"1/2", "1/3", "1", "1", "-1", "0"};
    QTest::newRow("bivalo, no solution") << 2 << QStringList{"1", "1", "2", "1", "1", "3"};
    QTest::newRow("bivalo, infinitely many") << 2 << QStringList{"1", "-2", "3", "2", "-4", "6"};
    QTest::newRow("trivalo, one solution, decimals")
        << 3 << QStringList{"2,5", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"};
    QTest::newRow("trivalo, infinitely many")
        << 3 << QStringList{"2", "0", "3", "11", "0", "1", "1", "1", "2", "0", "3", "11"};
    QTest::newRow("a refusal") << 2 << QStringList{"(1)", "1.000", "-", "1", "1", "1"};
}

// After Enter, nothing the window gives screen readers holds a mark Orca would name aloud.
void TestCompanionSpeech::noTextNamesAMark() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    QTest::keyClick(fields.back(), Qt::Key_Return);
    // The held description comes once the focus has left its field.
    window.findChild<QPushButton*>("SolveButton")->setFocus();
    QApplication::processEvents();
    QStringList spoken;
    collectTexts(QAccessible::queryAccessibleInterface(&window), spoken);
    QVERIFY(spoken.join(u' ').contains(QStringLiteral("Equação")));
    for (const QString& text : spoken) QVERIFY2(!text.contains(NamedMarks), qPrintable(text));
}

QTEST_MAIN(TestCompanionSpeech)
#include "companion_speech_test.moc"
