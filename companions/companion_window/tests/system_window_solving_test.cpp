// Bivalo's and Trivalo's window solving what a student types: the answer, the steps as they are
// shown, copied with "Copiar" and read by a screen reader, the refusal of a field that does not
// read, and "Limpar".
#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cstddef>

#include "companion_window/lines_picture.h"
#include "companion_window/system_window.h"
#include "companion_window_fixture.h"

using namespace companion_window_fixture;

// Checks, through the window's own fields, buttons and labels, what comes of a typed system of two
// or three equations. The tests share no state: each builds its own window, and most type a row of
// texts, press Enter in one field and then read the result back. That result is compared in
// several forms that must agree: the answer, the plain text copied, the items told to screen
// readers and, for two equations, the pixels of the picture. Tests that look at the focus first
// need the window shown and active, and those that look at pixels need it exposed.
class TestSystemWindowSolving : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not
    // run as a test: it fills the table for the test of the same name, which then runs once per
    // row.
    void namesItself_data();
    void namesItself();
    void solvesOnEnter_data();
    void solvesOnEnter();
    void typedFormReachesTheSteps();
    void copiedStepsWorkItOut_data();
    void copiedStepsWorkItOut();
    void emptyFieldsAskForTheCoefficients_data();
    void emptyFieldsAskForTheCoefficients();
    void invalidFieldStopsTheSolving_data();
    void invalidFieldStopsTheSolving();
    void clearEmptiesEverything();
    void refusalIsAnnouncedOnEveryEnter();
    void firstRefusedFieldTakesTheFocus_data();
    void firstRefusedFieldTakesTheFocus();
    void twoEquationsEndWithTheirLines_data();
    void twoEquationsEndWithTheirLines();
    void linesParallelToAnAxisAreShownAndSaid_data();
    void linesParallelToAnAxisAreShownAndSaid();
};

void TestSystemWindowSolving::namesItself_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QString>("title");
    QTest::newRow("bivalo") << 2 << "Bivalo";
    QTest::newRow("trivalo") << 3 << "Trivalo";
}

void TestSystemWindowSolving::namesItself() {
    QFETCH(int, unknowns);
    QFETCH(QString, title);
    // The title and the button texts are set by the constructor alone: the window is neither shown
    // nor filled here.
    const companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.findChild<QPushButton*>("SolveButton")->text(), QStringLiteral("Resolver"));
    QCOMPARE(window.findChild<QPushButton*>("ClearButton")->text(), QStringLiteral("Limpar"));
}

// The texts go row by row, the coefficients and then the constant, so n unknowns take n(n + 1)
// fields: 6 for two, 12 for three. The column enterIn is the index of the field where Enter is
// pressed; it varies so that solving depends on no particular field.
void TestSystemWindowSolving::solvesOnEnter_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("enterIn");
    QTest::addColumn<QString>("answer");

    // 2x + 3y = 8 and x − y/2 = 3/2: from x = 3/2 + y/2 comes 3 + 4y = 8, so y = 5/4 and x = 17/8.
    // Both decimals end, so they follow "=" and no note on rounding appears.
    QTest::newRow("bivalo, one solution, comma and fraction")
        << 2 << QStringList{"2", "3", "8", "1", "-1/2", "1,5"} << 5
        << "Sistema possível e determinado: uma única solução.\nx = 17/8 = 2,125\ny = 5/4 = 1,25\n"
           "S = {(17/8, 5/4)} (SPD)";
    // The empty fields leave 2y = 4 and 3x = 5.5, so x = 11/6, whose decimals never end: hence "≈"
    // and the line explaining it. The constant is typed with a point, which reads as the comma
    // does.
    QTest::newRow("bivalo, empty fields are zero")
        << 2 << QStringList{"", "2", "4", "3", "", "5.5"} << 0
        << "Sistema possível e determinado: uma única solução.\nx = 11/6 ≈ 1,833333\ny = 2\n"
           "≈ indica valor aproximado, com 6 casas decimais: a última sobe um quando a seguinte é "
           "5 ou mais.\nS = {(11/6, 2)} (SPD)";
    // Twice the first equation gives 2x + 2y = 4, against the 5 typed.
    QTest::newRow("bivalo, no solution")
        << 2 << QStringList{"1", "1", "2", "2", "2", "5"} << 2
        << "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz todas as "
           "equações ao mesmo tempo.\nS = ∅ (SI)";
    // The second equation is three times the first, so only x + y = 2 is left and x = 2 − α.
    QTest::newRow("bivalo, infinitely many")
        << 2 << QStringList{"1", "1", "2", "3", "3", "6"} << 1
        << "Sistema possível e indeterminado: infinitas soluções.\n"
           "A incógnita y é livre: y = α, com α real qualquer.\nx = 2 − α\n"
           "S = {(2 − α, α) : α ∈ ℝ} (SPI)";
    // the textbook's rule: the unknown without a pivot is free
    QTest::newRow("bivalo, infinitely many, y free")
        << 2 << QStringList{"1", "-2", "3", "-2", "4", "-6"} << 5
        << "Sistema possível e indeterminado: infinitas soluções.\n"
           "A incógnita y é livre: y = α, com α real qualquer.\nx = 3 + 2α\n"
           "S = {(3 + 2α, α) : α ∈ ℝ} (SPI)";
    // The second equation less the first gives x = 12. Then y + z = 22 and −y + 3z = 52 add up to
    // 4z = 74, so z = 37/2 and y = 7/2.
    QTest::newRow("trivalo, one solution")
        << 3 << QStringList{"1", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"} << 11
        << "Sistema possível e determinado: uma única solução.\nx = 12\ny = 7/2 = 3,5\nz = 37/2 = "
           "18,5\nS = {(12, 7/2, 37/2)} (SPD)";
    // The second equation is twice the first. The first less the third gives y + 2z = 3, so with z
    // = α, y = 3 − 2α and x = 3 − y − z = α.
    QTest::newRow("trivalo, infinitely many")
        << 3 << QStringList{"1", "2", "3", "6", "2", "4", "6", "12", "1", "1", "1", "3"} << 6
        << "Sistema possível e indeterminado: infinitas soluções.\n"
           "A incógnita z é livre: z = α, com α real qualquer.\nx = α\ny = 3 − 2α\n"
           "S = {(α, 3 − 2α, α) : α ∈ ℝ} (SPI)";
}

void TestSystemWindowSolving::solvesOnEnter() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(int, enterIn);
    QFETCH(QString, answer);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    QVERIFY(chooseMethod(window, QStringLiteral("Todos")));
    typeSystem(fields, texts);
    // Typing alone must solve nothing; without this check an answer given before Enter would pass
    // for the one Enter brings.
    QVERIFY(answerOf(window).isEmpty());

    QTest::keyClick(fields[enterIn], Qt::Key_Return);
    QCOMPARE(answerOf(window), answer);
    QVERIFY(typesetBlocks(window) > 0);
    const QString text = copied(window);
    QVERIFY(text.startsWith(answer + QStringLiteral("\n\nMétodo da eliminação (escalonamento)\n")));
    QVERIFY(text.contains(QStringLiteral("\nRegra de Cramer\n")));
    // Compares two truths, so it fails both ways: when the verification is missing from a system
    // that has solutions, and when it appears for an impossible one, which has nothing to verify.
    QCOMPARE(text.contains(QStringLiteral("\nVerificação\n")),
             !answer.startsWith(QStringLiteral("Sistema impossível")));
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->text().isEmpty());

    // A screen reader reads the steps item by item, in the order they are copied, each in words:
    // a heading or sentence as shown where it holds no symbol or parameter, a block as it is
    // spoken.
    const QList<QAccessibleInterface*> items = stepItems(window);
    QStringList read;
    for (const QAccessibleInterface* item : items) read << item->text(QAccessible::Name);
    // What remains after cutting the answer off by its length is the steps. Lines starting with a
    // space belong to typeset blocks, and blank lines only separate, so both are dropped and only
    // headings and sentences stay.
    QStringList copiedTexts;
    for (const QString& line : text.sliced(answer.size()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u' ')) copiedTexts << line;
    }
    // The same selection from the screen reader's side: equations and pictures are left out, so
    // that entry i here and entry i of the copied texts are the same heading or sentence.
    QStringList readTexts;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->role() != QAccessible::Equation && items[i]->role() != QAccessible::Graphic)
            readTexts << read[i];
    }
    // The sizes must match before the loop below, which uses one index for both lists.
    QCOMPARE(readTexts.size(), copiedTexts.size());
    // A point, "(2, 1)", is read by its coordinates; marks a screen reader names are worded.
    const QRegularExpression symbols(QStringLiteral("[−=/αβγ:;()-]|E[₁₂₃]|\\bD[xyz]\\b"));
    // Only texts free of symbols are compared word for word, as the others are worded differently
    // when spoken. For those, the next loop still makes sure that no raw mark such as "=" or "/"
    // reaches the speech.
    for (qsizetype i = 0; i < readTexts.size(); ++i) {
        if (!copiedTexts[i].contains(symbols)) QCOMPARE(readTexts[i], copiedTexts[i]);
    }
    for (const QString& spoken : read)
        QVERIFY2(!spoken.contains(QRegularExpression(QStringLiteral("[−=/·←|]"))),
                 qPrintable(spoken));
    // The page opens with a heading, the first numbered sentence and the system itself, in that
    // order; the roles let a screen reader tell them apart.
    QCOMPARE(items.front()->role(), QAccessible::Heading);
    QCOMPARE(items[1]->role(), QAccessible::StaticText);
    QVERIFY(read[1].startsWith(QStringLiteral("1. Escreva o sistema")));
    QCOMPARE(items[2]->role(), QAccessible::Equation);
    QVERIFY(read[2].startsWith(QStringLiteral("Equação 1, ")));
}

// Decimals are written in the steps, copied and spoken as the student typed them.
void TestSystemWindowSolving::typedFormReachesTheSteps() {
    companion_window::SystemWindow window(2);
    QVERIFY(chooseMethod(window, QStringLiteral("Todos")));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // One decimal is typed with a comma and another with a point; both must come out with a comma,
    // 0.5 as "0,5", and not as fractions such as 5/2.
    typeSystem(fields, {"2,5", "0.5", "1,25", "1", "1", "3"});
    QTest::keyClick(fields.front(), Qt::Key_Return);
    const QString text = copied(window);
    QVERIFY(text.contains(QStringLiteral("\n     2,5x + 0,5y = 1,25\n")));
    // The constant 1,25 has two decimal places, so the first equation needs a factor of 100, not
    // 10: it becomes 250x + 50y = 125.
    QVERIFY(text.contains(QStringLiteral("por 100 para tirar os decimais")));
    const QList<QAccessibleInterface*> items = stepItems(window);
    QCOMPARE(items[2]->text(QAccessible::Name),
             QStringLiteral("Equação 1, 2,5 x mais 0,5 y igual a 1,25. Equação 2, x mais y igual a "
                            "3."));
}

void TestSystemWindowSolving::copiedStepsWorkItOut_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("lines");
    // The solution x = 3 + 2α, y = α is put into −2x + 4y = −6: the terms −4α and 4α cancel and −6
    // is left. The spaces count too, as they set the second "=" under the first.
    QTest::newRow("general solution checked down to the identity")
        << QStringList{"1", "-2", "3", "-2", "4", "-6"}
        << "\n     −2·(3 + 2α) + 4α = −6 − 4α + 4α\n                      = −6\n";
    // D = 1,2·0,4 − 0,5·0,3 = 0,33 and Dx = 1·0,4 − 0,5·2 = −0,6. Multiplying both by 100 gives
    // −60/33, which reduces by 3 to −20/11.
    QTest::newRow("quotient of decimals cleared")
        << QStringList{"1,2", "0,5", "1", "0,3", "0,4", "2"}
        << "\n     x = Dx/D = −0,6/0,33\n       = −60/33 = −20/11\n";
}

// What the wording writes reaches "Copiar" whole, the lines that work a step out included.
void TestSystemWindowSolving::copiedStepsWorkItOut() {
    QFETCH(QStringList, texts);
    QFETCH(QString, lines);
    companion_window::SystemWindow window(2);
    QVERIFY(chooseMethod(window, QStringLiteral("Todos")));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, texts);
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY2(copied(window).contains(lines), qPrintable(copied(window)));
}

void TestSystemWindowSolving::emptyFieldsAskForTheCoefficients_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("answer");  // empty where the fields are asked for
    QTest::newRow("every field empty") << QStringList{"", "", "", "", "", ""} << QString();
    QTest::newRow("spaces only") << QStringList{" ", "", "  ", "", "", " "} << QString();
    // A single "0" makes the form count as filled in. The other fields then read as zero, both
    // equations are 0 = 0, and both unknowns are free.
    QTest::newRow("zeros typed")
        << QStringList{"0", "", "", "", "", ""}
        << "Sistema possível e indeterminado: infinitas soluções.\n"
           "As incógnitas x e y são livres: x = α e y = β, com α e β reais quaisquer.\n"
           "S = {(α, β) : α, β ∈ ℝ} (SPI)";
}

// A form left empty is not solved as the system "0 = 0": the student is asked to fill it, as a
// screen reader says, and the first field takes the keyboard. A zero typed is a system.
void TestSystemWindowSolving::emptyFieldsAskForTheCoefficients() {
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    companion_window::SystemWindow window(2);
    // A field can report the focus only in an active window, which the check on the first field
    // below relies on.
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // A good system is solved first, so that there is an answer and steps to lose; otherwise an
    // old result left standing beside the notice would go unseen.
    typeSystem(fields, {"1", "1", "111", "1", "-1", "33"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QVERIFY(!answerOf(window).isEmpty());

    typeSystem(fields, texts);
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCOMPARE(answerOf(window), answer);
    const QString notice = window.findChild<QLabel*>("ErrorLabel")->text();
    // A row with an answer ends here: the rest applies only to a form with nothing typed but
    // spaces.
    if (!answer.isEmpty()) {
        QVERIFY(notice.isEmpty());
        QVERIFY(typesetBlocks(window) > 0);
        return;
    }
    QCOMPARE(notice, QStringLiteral("Todos os campos estão vazios: preencha os coeficientes e os "
                                    "termos independentes do sistema."));
    QCOMPARE(typesetBlocks(window), 0);
    QVERIFY(copied(window).isEmpty());
    QVERIFY(fields.front()->hasFocus());
    // The notice is about the form as a whole, so no single field is marked as wrong.
    for (const QLineEdit* field : fields) QVERIFY(!field->property("invalid").toBool());
}

// The field index is row × (unknowns + 1) + column, from zero. In Trivalo, 10 is row 2, column 2,
// the coefficient of z in equation 3; in Bivalo, 5 is row 1, column 2, the constant of equation 2.
// The message must name that same place.
void TestSystemWindowSolving::invalidFieldStopsTheSolving_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("bivalo, character of no number")
        << 2 << 1 << "3#"
        << "Confira o campo \"Equação 1, coeficiente de y\". O caractere \"#\" não faz parte de um "
           "número.";
    QTest::newRow("bivalo, division by zero in a constant")
        << 2 << 5 << "1/0"
        << "Confira o campo \"Equação 2, termo independente\". O denominador da fração é zero, e "
           "não "
           "existe divisão por zero.";
    QTest::newRow("trivalo, two separators")
        << 3 << 10 << "1,5,2"
        << "Confira o campo \"Equação 3, coeficiente de z\". O número tem mais de uma vírgula ou "
           "ponto decimal.";
    QTest::newRow("bivalo, a letter that is no parameter")
        << 2 << 1 << "3b"
        << "Confira o campo \"Equação 1, coeficiente de y\". A letra \"b\" não pode ser o "
           "parâmetro. Use uma só destas letras: k, m, a, p ou t.";
    QTest::newRow("trivalo, a power of the parameter")
        << 3 << 6 << "k^2"
        << "Confira o campo \"Equação 2, coeficiente de z\". O campo tem uma potência de \"k\". "
           "O parâmetro só pode aparecer no primeiro grau, como em 2k − 1.";
}

void TestSystemWindowSolving::invalidFieldStopsTheSolving() {
    QFETCH(int, unknowns);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    QStringList texts;
    // Puts 1 on the diagonal and 0 elsewhere: a row has unknowns + 1 fields, so the diagonal
    // advances by unknowns + 2, that is 0 and 4 for two unknowns, and 0, 5 and 10 for three. The
    // system has the single solution zero, whichever field is spoiled next.
    for (qsizetype i = 0; i < fields.size(); ++i)
        texts << QString::number(i % (unknowns + 2) == 0 ? 1 : 0);
    typeSystem(fields, texts);
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY(!answerOf(window).isEmpty());

    // Emptied first because the keys are added to what the field already holds: "3#" typed after a
    // 0 would be another text.
    fields[field]->clear();
    QTest::keyClicks(fields[field], text);
    // Marked where it is: its frame and colours change, not its place or its size.
    const QRect place = fields[field]->geometry();
    // Enter is pressed in the first field, which no row spoils, so the focus found on the refused
    // field below must have been moved there by the window.
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QCOMPARE(window.findChild<QLabel*>("ErrorLabel")->text(), message);
    QVERIFY(fields[field]->property("invalid").toBool());
    QCOMPARE(fields[field]->geometry(), place);
    QVERIFY(fields[field]->hasFocus());
    QVERIFY(answerOf(window).isEmpty());
    QCOMPARE(typesetBlocks(window), 0);
    QVERIFY(copied(window).isEmpty());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i != field) QVERIFY(!fields[i]->property("invalid").toBool());
    }

    // Editing the field lifts its mark at once, with no Enter in between; the text need not be
    // right yet.
    QTest::keyClick(fields[field], Qt::Key_Backspace);
    QVERIFY(!fields[field]->property("invalid").toBool());
}

void TestSystemWindowSolving::clearEmptiesEverything() {
    companion_window::SystemWindow window(2);
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // The "x" makes the fourth field refused. It is then replaced by 1, and the next Enter must
    // both solve x + y = 2, x − y = 0 and remove the mark.
    typeSystem(fields, {"1", "1", "2", "x", "-1", "0"});
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY(fields[3]->property("invalid").toBool());
    fields[3]->setText(QStringLiteral("1"));
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY(!answerOf(window).isEmpty());
    QVERIFY(!fields[3]->property("invalid").toBool());
    typeSystem(fields, {"", "", "", "a", "", ""});
    QTest::keyClick(fields.front(), Qt::Key_Return);

    // From here the form must be as if new: texts, marks, answer, steps, copy and notice are
    // checked one by one, since each could be left behind on its own.
    QTest::mouseClick(window.findChild<QPushButton*>("ClearButton"), Qt::LeftButton);
    for (const QLineEdit* field : fields) {
        QVERIFY(field->text().isEmpty());
        QVERIFY(!field->property("invalid").toBool());
    }
    QVERIFY(answerOf(window).isEmpty());
    QCOMPARE(typesetBlocks(window), 0);
    QVERIFY(copied(window).isEmpty());
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->text().isEmpty());
}

// The account of a refused field is a notification, shown anew at each Enter so that a screen
// reader speaks it each time, though the field keeps the focus.
void TestSystemWindowSolving::refusalIsAnnouncedOnEveryEnter() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1", "3#", "2", "1", "-1", "0"});
    auto* notice = window.findChild<QLabel*>("ErrorLabel");
    int shown = 0;
    // Counts the times the notice is shown by watching its events. Returning false lets every
    // event go on to the label, so the watching changes nothing. The counter is declared after the
    // window and so is destroyed before it.
    struct showCounter : QObject {
        int& count;
        explicit showCounter(int& shows) : count(shows) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++count;
            return false;
        }
    } counter(shown);
    // Installed after the window is shown and before the first Enter, so the count covers the
    // presses alone.
    notice->installEventFilter(&counter);

    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(fields[1], Qt::Key_Return);
        QVERIFY(fields[1]->hasFocus());
        // Exactly one showing for each press: a notice left visible with the same text would stay
        // at 1 on the second press and fail.
        QCOMPARE(shown, press);
    }
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(read->role(), QAccessible::Notification);
    // The spoken account has the words of the one on screen without the quotation marks around the
    // field and the character.
    QCOMPARE(read->text(QAccessible::Name),
             QStringLiteral("Confira o campo Equação 1, coeficiente de y. O caractere # não faz "
                            "parte de um número."));
}

// The indices in refused must be in ascending order, as the test takes them one after another as
// the next field to get the focus. In the second row Enter is pressed in field 3, itself refused,
// and the focus must still go back to field 1.
void TestSystemWindowSolving::firstRefusedFieldTakesTheFocus_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QList<int>>("refused");  // in keyboard order
    QTest::addColumn<int>("enterIn");
    QTest::newRow("bivalo, one row") << 2 << QList<int>{0, 2} << 5;
    QTest::newRow("bivalo, a row apart, Enter in the second") << 2 << QList<int>{1, 3} << 3;
    QTest::newRow("bivalo, first and last") << 2 << QList<int>{0, 5} << 5;
    QTest::newRow("trivalo, three rows") << 3 << QList<int>{2, 4, 11} << 11;
}

// Of several refused fields the first in keyboard order takes the focus, its text selected; each
// put right in turn, the next Enter sends the student to the next one.
void TestSystemWindowSolving::firstRefusedFieldTakesTheFocus() {
    QFETCH(int, unknowns);
    QFETCH(QList<int>, refused);
    QFETCH(int, enterIn);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    QStringList texts;
    // Fields not refused get their own index plus one, 1 to 6 or 1 to 12, so that they read as
    // numbers and only the chosen ones stop the solving.
    for (qsizetype i = 0; i < fields.size(); ++i)
        texts << (refused.contains(static_cast<int>(i)) ? QStringLiteral("3#")
                                                        : QString::number(i + 1));
    typeSystem(fields, texts);
    const auto* notice = window.findChild<QLabel*>("ErrorLabel");

    // Each round puts one field right, so round n expects the focus on refused field n and the
    // notice to name only that one and those after it.
    for (qsizetype next = 0; next < refused.size(); ++next) {
        QTest::keyClick(fields[enterIn], Qt::Key_Return);
        QLineEdit* first = fields[refused[next]];
        QTRY_VERIFY(first->hasFocus());
        QCOMPARE(first->selectedText(), QStringLiteral("3#"));
        // Every field still refused is marked and named, in keyboard order.
        qsizetype named = -1;
        for (qsizetype later = next; later < refused.size(); ++later) {
            QLineEdit* field = fields[refused[later]];
            QVERIFY(field->property("invalid").toBool());
            // One comparison checks both presence and order: a name not found gives −1, which is
            // never above the last position, and a name out of turn gives a smaller position than
            // the one before.
            const qsizetype at = notice->text().indexOf(field->accessibleName());
            QVERIFY2(at > named, qPrintable(notice->text()));
            named = at;
        }
        // The "1" replaces "3#" only because the whole text is selected; otherwise the "#" would
        // stay and the next round would find this field refused again.
        QTest::keyClicks(first, QStringLiteral("1"));
    }
    QTest::keyClick(fields[enterIn], Qt::Key_Return);
    QVERIFY(!answerOf(window).isEmpty());
}

void TestSystemWindowSolving::twoEquationsEndWithTheirLines_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("drawn");
    // x + y = 3 and x − y = 1 add up to 2x = 4, so the lines meet at (2, 1).
    QTest::newRow("cut") << QStringList{"1", "1", "3", "1", "-1", "1"}
                         << "As retas se cortam no ponto (2, 1)."
                         << "As retas se cortam no ponto de abscissa 2 e ordenada 1." << true;
    QTest::newRow("parallel") << QStringList{"1", "1", "2", "2", "2", "5"}
                              << "As retas são paralelas: não há ponto comum."
                              << "As retas são paralelas, não há ponto comum." << true;
    // Five fields are empty and the last is 3, giving 0 = 0 and 0 = 3. Neither is a line, so there
    // is a sentence on each and no picture.
    QTest::newRow("neither a line")
        << QStringList{"", "", "", "", "", "3"}
        << "A equação 1, 0 = 0, não é uma reta: todo ponto a satisfaz. A equação 2, 0 = 3, não "
           "é uma reta: nenhum ponto a satisfaz. Não há ponto que satisfaça as duas equações."
        << "A equação 1, 0 igual a 0, não é uma reta, todo ponto a satisfaz. A equação 2, 0 "
           "igual a 3, não é uma reta, nenhum ponto a satisfaz. Não há ponto que satisfaça as "
           "duas equações."
        << false;
}

// Bivalo's page ends with the picture of the two lines, under its heading and the sentence that
// says how they meet: on the screen, in "Copiar" and for screen readers.
void TestSystemWindowSolving::twoEquationsEndWithTheirLines() {
    QFETCH(QStringList, texts);
    QFETCH(QString, sentence);
    QFETCH(QString, spoken);
    QFETCH(bool, drawn);
    companion_window::SystemWindow window(2);
    QVERIFY(shownExposed(window));
    typeSystem(fieldsOf(window, 2), texts);
    QTest::keyClick(fieldsOf(window, 2).back(), Qt::Key_Return);

    // The sentence must be the very end of the copy: the picture adds no text after it.
    QVERIFY(copied(window).endsWith(QStringLiteral("\n\nInterpretação geométrica\n\n") + sentence +
                                    u'\n'));
    const QList<QAccessibleInterface*> items = stepItems(window);
    // The page closes with heading, sentence and picture, so the heading is third from the end, or
    // second where nothing is drawn.
    const qsizetype heading = items.size() - (drawn ? 3 : 2);
    QCOMPARE(items[heading]->role(), QAccessible::Heading);
    QCOMPARE(items[heading]->text(QAccessible::Name), QStringLiteral("Interpretação geométrica"));
    QCOMPARE(items[heading + 1]->text(QAccessible::Name), spoken);
    if (!drawn) return;
    QAccessibleInterface* picture = items.back();
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(picture->text(QAccessible::Name).startsWith(QStringLiteral("Gráfico nos eixos")));

    QScrollBar* page = pageOf(window)->verticalScrollBar();
    page->setValue(page->maximum());
    // Lets the scrolling take effect before the picture's place is read and the window is grabbed.
    QCoreApplication::processEvents();
    QVERIFY(sightOf(window).contains(picture->rect()));
    const QImage shown = window.grab().toImage();
    // The picture's rectangle is in screen coordinates, while the grabbed image starts at the
    // window's corner, so its origin is mapped; its size is kept.
    const QRect inWindow(window.mapFromGlobal(picture->rect().topLeft()), picture->rect().size());
    // Looks for a pixel of exactly this colour. Blended pixels at a line's edge do not count, so
    // some of the line must be in the pure colour.
    const auto holds = [&shown, &inWindow](const QColor& colour) {
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                if (shown.pixelColor(x, y) == colour) return true;
            }
        }
        return false;
    };
    QVERIFY(holds(companion_window::FirstLineColour));
    QVERIFY(holds(companion_window::SecondLineColour));
}

void TestSystemWindowSolving::linesParallelToAnAxisAreShownAndSaid_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("spoken");    // the sentence's words that matter
    QTest::addColumn<QStringList>("pictured");  // the picture's
    QTest::newRow("x = 3 cuts y = 2")
        << QStringList{"1", "0", "3", "0", "1", "2"} << "As retas se cortam no ponto (3, 2)."
        << QStringList{"abscissa 3", "ordenada 2"}
        << QStringList{"x igual a 3", "y igual a 2", "ponto em que se cortam"};
    // −y = 4 gives y = −4 and 2x = −3 gives x = −3/2. The sentence gives these solved values,
    // while the picture's description keeps the equations as typed.
    QTest::newRow("empty fields: -y = 4 cuts 2x = -3")
        << QStringList{"", "-1", "4", "2", "", "-3"} << "As retas se cortam no ponto (−3/2, −4)."
        << QStringList{"abscissa menos 3 sobre 2", "ordenada menos 4"}
        << QStringList{"menos y igual a 4", "2 x igual a menos 3"};
    // The lines are x = 3 and x = −1/2, both upright, so they never meet.
    QTest::newRow("parallel x = 3 and 2x = -1")
        << QStringList{"1", "", "3", "2", "", "-1"} << "As retas são paralelas: não há ponto comum."
        << QStringList{"paralelas"} << QStringList{"x igual a 3", "2 x igual a menos 1"};
}

// An equation missing an unknown is an upright or a level line: said by the sentence under the
// picture and in its description, and drawn as a column or a row of the line's colour.
void TestSystemWindowSolving::linesParallelToAnAxisAreShownAndSaid() {
    QFETCH(QStringList, texts);
    QFETCH(QString, sentence);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, pictured);
    companion_window::SystemWindow window(2);
    QVERIFY(shownExposed(window));
    typeSystem(fieldsOf(window, 2), texts);
    QTest::keyClick(fieldsOf(window, 2).back(), Qt::Key_Return);

    QVERIFY(copied(window).endsWith(QStringLiteral("\n\nInterpretação geométrica\n\n") + sentence +
                                    u'\n'));
    const QList<QAccessibleInterface*> items = stepItems(window);
    QAccessibleInterface* picture = items.back();
    QCOMPARE(picture->role(), QAccessible::Graphic);
    const QString said = items[items.size() - 2]->text(QAccessible::Name);
    for (const QString& words : spoken) QVERIFY2(said.contains(words), qPrintable(said));
    const QString described = picture->text(QAccessible::Name);
    for (const QString& words : pictured)
        QVERIFY2(described.contains(words), qPrintable(described));

    QScrollBar* page = pageOf(window)->verticalScrollBar();
    page->setValue(page->maximum());
    QCoreApplication::processEvents();
    QVERIFY(sightOf(window).contains(picture->rect()));
    const QImage shown = window.grab().toImage();
    const QRect inWindow(window.mapFromGlobal(picture->rect().topLeft()), picture->rect().size());
    // The share of the column, or row, of the picture that holds most pixels of `colour`.
    const auto fullest = [&shown, &inWindow](const QColor& colour, bool upright) {
        const int across = upright ? inWindow.width() : inWindow.height();
        const int along = upright ? inWindow.height() : inWindow.width();
        int most = 0;
        for (int line = 0; line < across; ++line) {
            int count = 0;
            for (int step = 0; step < along; ++step) {
                const QPoint pixel =
                    inWindow.topLeft() + (upright ? QPoint(line, step) : QPoint(step, line));
                count += shown.pixelColor(pixel) == colour ? 1 : 0;
            }
            most = std::max(most, count);
        }
        return static_cast<double>(most) / along;
    };
    const QColor colours[] = {companion_window::FirstLineColour,
                              companion_window::SecondLineColour};
    for (int row = 0; row < 2; ++row) {
        // Index 3 × row + 1 is the coefficient of y. Without y the equation fixes x, so the line
        // is upright: "1", "0", "3" is x = 3. In this table the other rows lack x and are level.
        const bool upright = texts[3 * row + 1].isEmpty() || texts[3 * row + 1] == u'0';
        // Across the picture, but where the point's mark, its label or a name stands over it.
        QVERIFY2(fullest(colours[row], upright) > 0.5, qPrintable(QString::number(row)));
        // Scanned the other way, a line shows only its thickness, a small share. This rules out a
        // slanted line or a large patch of the colour, and catches a line drawn along the wrong
        // axis.
        QVERIFY2(fullest(colours[row], !upright) < 0.1, qPrintable(QString::number(row)));
    }
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSystemWindowSolving)
#include "system_window_solving_test.moc"
