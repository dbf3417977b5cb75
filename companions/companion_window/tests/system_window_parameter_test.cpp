// A system whose coefficients hold a parameter, in the window: discussed by cases in place of
// solved, with the answer, its speech, the steps, what is copied and what leaves as HTML; and a
// second letter refused in the field that has it.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <optional>

#include "companion_window/page_output.h"
#include "companion_window/system_window.h"
#include "companion_window_fixture.h"

using namespace companion_window_fixture;

class TestSystemWindowParameter : public QObject {
    Q_OBJECT

private slots:
    void discussesInPlaceOfSolving_data();
    void discussesInPlaceOfSolving();
    void anotherLetterIsRefusedInItsField();
};

void TestSystemWindowParameter::discussesInPlaceOfSolving_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("classes");  // the answer's first line
    QTest::addColumn<QString>("folded");
    QTest::newRow("bivalo") << 2 << QStringList{"k", "1", "1", "1", "k", "1"}
                            << "SPD para k ≠ −1 e k ≠ 1; SPI para k = 1; SI para k = −1."
                            << "E₁: kx + y = 1    E₂: x + ky = 1";
    QTest::newRow("trivalo")
        << 3 << QStringList{"1", "1", "1", "1", "1", "2m - 1", "3", "2", "1", "1", "m", "3"}
        << "SPD para m ≠ 1; SI para m = 1."
        << "E₁: x + y + z = 1    E₂: x + (2m − 1)y + 3z = 2    E₃: x + y + mz = 3";
}

void TestSystemWindowParameter::discussesInPlaceOfSolving() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(QString, classes);
    QFETCH(QString, folded);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    QTest::keyClick(fields.back(), Qt::Key_Return);

    const QString answer = answerOf(window);
    QCOMPARE(answer.section(QLatin1Char('\n'), 0, 0), classes);
    for (const QLineEdit* field : fields) QVERIFY(!field->property("invalid").toBool());
    QVERIFY(typesetBlocks(window) > 0);
    // The form folds into the system typed, its coefficients with the letter.
    auto* shown = window.findChild<QPushButton*>("FoldedSystem");
    QTRY_VERIFY(shown->isVisible());
    QCOMPARE(shown->text(), folded);
    const QString spoken =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("AnswerText"))
            ->text(QAccessible::Name);
    QVERIFY(spoken.contains(QStringLiteral("diferente de 1")));
    for (const QString mark : {"≠", "(", ";", ":", "/"})
        QVERIFY2(!spoken.contains(mark), qPrintable(spoken));
    const QString copy = copied(window);
    QVERIFY(copy.startsWith(answer + "\n\nDiscussão em função de "));
    QVERIFY(copy.contains("Caso D ≠ 0"));
    const std::optional<companion_window::PageContent> content = window.outputContent();
    QVERIFY(content.has_value());
    QVERIFY(content->discussion.has_value());
    QVERIFY(companion_window::pageHtml(*content).contains(classes.toHtmlEscaped()));
    QVERIFY(companion_window::documentTitle(*content).endsWith(
        folded.remove(QRegularExpression("E[₁₂₃]: ")).replace("    ", "; ")));
    // The discussion is the page whatever the method: choosing one leaves it as it is.
    QVERIFY(chooseMethod(window, QStringLiteral("Regra de Cramer")));
    QCOMPARE(copied(window), copy);
    QCOMPARE(answerOf(window), answer);
}

// Each field with a letter other than the first field's is refused, the window naming it; the
// answer says nothing of a system.
void TestSystemWindowParameter::anotherLetterIsRefusedInItsField() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"k", "1", "1", "1", "m", "1"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCOMPARE(window.findChild<QLabel*>("ErrorLabel")->text(),
             QStringLiteral("Confira o campo \"Equação 2, coeficiente de y\". Este campo usa a "
                            "letra \"m\", e outro campo usa \"k\". O parâmetro é uma só letra, a "
                            "mesma em todo o sistema."));
    QVERIFY(fields[4]->property("invalid").toBool());
    QVERIFY(!fields[0]->property("invalid").toBool());
    QVERIFY(fields[4]->hasFocus());
    QVERIFY(answerOf(window).isEmpty());
    QVERIFY(copied(window).isEmpty());
}

QTEST_MAIN(TestSystemWindowParameter)
#include "system_window_parameter_test.moc"
