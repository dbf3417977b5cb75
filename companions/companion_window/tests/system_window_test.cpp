// Bivalo's and Trivalo's window, driven as a student drives it: typing, Tab, Enter, Space,
// "Limpar" and "Copiar".
#include "companion_window/system_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "companion_window/lines_picture.h"
#include "companion_window/long_word_lines.h"
#include "companion_window/typeset_block.h"
#include "companion_window/wrapped_text.h"
#include "long_digits.h"

namespace {

// Object-name endings of the coefficient columns, indexed by column number from 0. Three entries
// cover two or three unknowns; a fourth unknown would read past the end in fieldsOf.
constexpr const char* Suffixes[] = {"X", "Y", "Z"};

// The fields in reading order, by their object names.
QList<QLineEdit*> fieldsOf(const QWidget& window, std::size_t unknowns) {
    QList<QLineEdit*> fields;
    // The list runs row by row, so a field's index is (equation − 1) · (unknowns + 1) + column.
    // With three unknowns, equation 3's coefficient of z is 2 · 4 + 2 = 10. The test tables give
    // fields by this index, so the order of these loops must hold.
    for (std::size_t equation = 1; equation <= unknowns; ++equation) {
        for (std::size_t column = 0; column <= unknowns; ++column) {
            const QString name =
                QStringLiteral("Equation%1%2")
                    .arg(equation)
                    .arg(column == unknowns ? QStringLiteral("Constant")
                                            : QString::fromLatin1(Suffixes[column]));
            // findChild gives null for a name the window does not have, and the null would go into
            // the list and fail at its first use. The names built here must therefore match the
            // window's object names to the letter.
            fields << window.findChild<QLineEdit*>(name);
        }
    }
    return fields;
}

// The scroll area around the page. Tests move its vertical bar and compare positions with its
// viewport, so they all find it here by one object name.
QScrollArea* pageOf(const QWidget& window) {
    return window.findChild<QScrollArea*>("Page");
}
// What of the page is in sight, in global coordinates.
QRect sightOf(const QWidget& window) {
    // The viewport is measured, not the scroll area, because the area's own rectangle also takes
    // in its scroll bars and frame. Global coordinates let the result be compared directly with
    // the rectangles that accessible items report.
    const QWidget* viewport = pageOf(window)->viewport();
    return {viewport->mapToGlobal(QPoint(0, 0)), viewport->size()};
}

// The answer is read from the widget's own text, as written, not from the accessible name, which
// is in spoken words. An empty string means that no system is solved at the moment.
QString answerOf(const QWidget& window) {
    return window.findChild<companion_window::WrappedText*>("AnswerText")->text();
}
// The steps as a screen reader gets them: the page's items in reading order.
QList<QAccessibleInterface*> stepItems(const QWidget& window) {
    // The steps are painted by one widget, so its accessible children are how the tests reach a
    // single heading, sentence, block or picture. Their rectangles are in global coordinates and
    // are not cut to what is in sight.
    QAccessibleInterface* steps =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("StepsView"));
    QList<QAccessibleInterface*> items;
    for (int i = 0; i < steps->childCount(); ++i) items << steps->child(i);
    return items;
}
// Blocks of mathematics are told from headings, sentences and the picture of the lines by their
// accessible role. Zero is what the tests expect after a refusal or after "Limpar".
qsizetype typesetBlocks(const QWidget& window) {
    const QList<QAccessibleInterface*> items = stepItems(window);
    return std::count_if(items.begin(), items.end(), [](const QAccessibleInterface* item) {
        return item->role() == QAccessible::Equation;
    });
}
// What "Copiar" puts on the clipboard, empty when it is disabled.
QString copied(const QWidget& window) {
    // Without this, a click on a disabled button would leave the text of an earlier copy in place,
    // and a test would take it for a new one.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

// A block of mathematics as drawn: its rows of ink, from top to bottom line, apart by lines of
// none, between the bars of a determinant where it has them.
struct BlockRows {
    // The colour of the image's top left pixel, taken as the background. A pixel of any other
    // colour counts as ink, the soft edges of letters included.
    QRgb paper;
    // The columns to read, from left up to but not including right. They span the whole image
    // until two bars narrow them.
    int left = 0;
    int right = 0;
    // The first and last inked line of a row, both included, counted from the top of the image.
    QList<QPair<int, int>> rows;
};

// Finds the rows in three passes: the first inked line, then the bars, then the lines of ink
// between them. The bars must be found first, since they join the rows of a determinant into one
// unbroken stretch of ink. The image must have at least one pixel, because the background is read
// from it.
BlockRows rowsOf(const QImage& image) {
    BlockRows block{image.pixel(0, 0), 0, image.width(), {}};
    // Tells whether line y has ink in the columns from `from` up to but not including `to`.
    const auto inked = [&](int y, int from, int to) {
        for (int x = from; x < to; ++x)
            if (image.pixel(x, y) != block.paper) return true;
        return false;
    };
    // Stops at the image's height when there is no ink, which then leaves the list of rows empty.
    int top = 0;
    while (top < image.height() && !inked(top, 0, image.width())) ++top;
    // A bar is inked down from the top of the block's ink through most of it.
    QList<int> bars;
    for (int x = 0; x < image.width(); ++x) {
        int y = top;
        while (y < image.height() && image.pixel(x, y) != block.paper) ++y;
        if (y - top > image.height() / 2) bars << x;
    }
    // With fewer than two such columns there is nothing to read between, and the whole width is
    // kept.
    if (bars.size() >= 2) {
        block.left = bars.front() + 1;
        block.right = bars.back();
    }
    for (int y = 0; y < image.height(); ++y) {
        if (!inked(y, block.left, block.right)) continue;
        // One blank line is enough to part two rows. A stacked fraction would therefore count as
        // several, which is why the systems measured this way hold whole numbers.
        if (block.rows.isEmpty() || block.rows.back().second < y - 1) block.rows.append({y, y});
        block.rows.back().second = y;
    }
    return block;
}

// A turn of the wheel at `at`, in global coordinates, as the toolkit delivers one from the
// mouse: to the widget under the pointer, then to each parent in turn until one takes it.
void turnWheel(QWidget& window, QPoint at, QPoint angle,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // childAt gives the innermost visible child at the point, or null where there is none, and
    // then nothing is sent.
    for (QWidget* under = window.childAt(window.mapFromGlobal(at)); under;
         under = under->parentWidget()) {
        // Each widget gets an event of its own: the local position differs from one to the next,
        // and whether one took the turn must not carry over to its parent. The pixel delta is left
        // null, so the angle alone tells how far the wheel turned.
        QWheelEvent turn(under->mapFromGlobal(at), at, QPoint(), angle, Qt::NoButton, modifiers,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &turn);
        // The window is the last to be offered the turn, since a wheel does not pass from a window
        // to its owner.
        if (turn.isAccepted() || under->isWindow()) return;
    }
}

// Each field is emptied and then typed into key by key, so the window gets the same events as from
// a student. A list shorter than the fields leaves the rest empty, because QStringList::value
// gives an empty string past its end.
void typeSystem(const QList<QLineEdit*>& fields, const QStringList& texts) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i]->clear();
        QTest::keyClicks(fields[i], texts.value(i));
    }
}

}  // namespace

// Qt Test runs these private slots in the order they are declared. A slot ending in _data fills a
// table, and the test of the same name runs once for each of its rows. The object has no fields,
// and tests that need a window build their own, so what they share is the application and its
// clipboard, which copied() empties before use.
class TestSystemWindow : public QObject {
    Q_OBJECT

private slots:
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
    void tabFollowsTheRows_data();
    void tabFollowsTheRows();
    void clearEmptiesEverything();
    void focusedButtonsPressOnEnterAndSpace_data();
    void focusedButtonsPressOnEnterAndSpace();
    void longValuesWrapInsideTheWindow();
    void wideBlocksScrollSidewaysOnTheirOwn_data();
    void wideBlocksScrollSidewaysOnTheirOwn();
    void wheelScrollsThePageAndSidewaysTheBlock();
    void operationsShowWhole();
    void longWordsBreakToTheWidth_data();
    void longWordsBreakToTheWidth();
    void everyPartFollowsTheFont_data();
    void everyPartFollowsTheFont();
    void outcomeTakesTheKeyboard_data();
    void outcomeTakesTheKeyboard();
    void refusalIsAnnouncedOnEveryEnter();
    void stepsAreReadItemByItem();
    void zoomScalesEveryPartTogether();
    void twoEquationsEndWithTheirLines_data();
    void twoEquationsEndWithTheirLines();
    void focusIsMarked_data();
    void focusIsMarked();
    void columnsAlign_data();
    void columnsAlign();
};

void TestSystemWindow::namesItself_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QString>("title");
    QTest::newRow("bivalo") << 2 << "Bivalo";
    QTest::newRow("trivalo") << 3 << "Trivalo";
}

// The window is not shown here: titles and button texts are set by its construction alone.
void TestSystemWindow::namesItself() {
    QFETCH(int, unknowns);
    QFETCH(QString, title);
    // The table holds an int, which QFETCH must name exactly as the column was declared, and the
    // constructor takes the count as a size_t; hence the cast here and in the other tests.
    const companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.findChild<QPushButton*>("SolveButton")->text(), QStringLiteral("Resolver"));
    QCOMPARE(window.findChild<QPushButton*>("ClearButton")->text(), QStringLiteral("Limpar"));
}

// The column enterIn is the index of the field in which Enter is pressed. It changes from row to
// row, over first, middle and last fields, so that solving does not depend on where the student
// stops typing.
void TestSystemWindow::solvesOnEnter_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("enterIn");
    QTest::addColumn<QString>("answer");

    // The system is 2x + 3y = 8 and x − y/2 = 1,5. From the second, x = 1,5 + y/2, so 3 + 4y = 8,
    // y = 5/4 and x = 17/8. Both decimals end, so the answer writes them with "=".
    QTest::newRow("bivalo, one solution, comma and fraction")
        << 2 << QStringList{"2", "3", "8", "1", "-1/2", "1,5"} << 5
        << "Sistema possível e determinado: uma única solução.\nx = 17/8 = 2,125\ny = 5/4 = 1,25\n"
           "S = {(17/8, 5/4)} (SPD)";
    // The fields left empty make it 2y = 4 and 3x = 5,5, so y = 2 and x = 11/6. Its decimals do
    // not end, which brings in the "≈" and the note on rounding. The constant is typed with a
    // point where the row before has a comma.
    QTest::newRow("bivalo, empty fields are zero")
        << 2 << QStringList{"", "2", "4", "3", "", "5.5"} << 0
        << "Sistema possível e determinado: uma única solução.\nx = 11/6 ≈ 1,833333\ny = 2\n"
           "≈ indica valor aproximado, com 6 casas decimais: a última sobe um quando a seguinte é "
           "5 ou mais.\nS = {(11/6, 2)} (SPD)";
    // The second left side is twice the first, but 5 is not twice 2, so the equations contradict
    // each other.
    QTest::newRow("bivalo, no solution")
        << 2 << QStringList{"1", "1", "2", "2", "2", "5"} << 2
        << "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz todas as "
           "equações ao mesmo tempo.\nS = ∅ (SI)";
    // The second equation is three times the first. One equation is left, x + y = 2, and y becomes
    // the parameter.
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
    // Taking the first equation from the second gives x = 12. Then y + z = 22 and −y + 3z = 52 add
    // up to 4z = 74, so z = 37/2 and y = 7/2.
    QTest::newRow("trivalo, one solution")
        << 3 << QStringList{"1", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"} << 11
        << "Sistema possível e determinado: uma única solução.\nx = 12\ny = 7/2 = 3,5\nz = 37/2 = "
           "18,5\nS = {(12, 7/2, 37/2)} (SPD)";
    // The second equation is twice the first and adds nothing. The first less the third gives y +
    // 2z = 3, so with z = α, y = 3 − 2α and x = 3 − y − z = α.
    QTest::newRow("trivalo, infinitely many")
        << 3 << QStringList{"1", "2", "3", "6", "2", "4", "6", "12", "1", "1", "1", "3"} << 6
        << "Sistema possível e indeterminado: infinitas soluções.\n"
           "A incógnita z é livre: z = α, com α real qualquer.\nx = α\ny = 3 − 2α\n"
           "S = {(α, 3 − 2α, α) : α ∈ ℝ} (SPI)";
}

void TestSystemWindow::solvesOnEnter() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(int, enterIn);
    QFETCH(QString, answer);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    // Typing alone must not solve: the answer appears at Enter.
    QVERIFY(answerOf(window).isEmpty());

    QTest::keyClick(fields[enterIn], Qt::Key_Return);
    QCOMPARE(answerOf(window), answer);
    QVERIFY(typesetBlocks(window) > 0);
    const QString text = copied(window);
    // The copied text is the answer exactly as shown, a blank line, and then the steps starting
    // with the heading of the elimination.
    QVERIFY(text.startsWith(answer + QStringLiteral("\n\nMétodo da eliminação (escalonamento)\n")));
    QVERIFY(text.contains(QStringLiteral("\nRegra de Cramer\n")));
    // The check puts the values back into the equations, so it is expected whenever there are
    // values, infinitely many included, and must be absent for an impossible system.
    QCOMPARE(text.contains(QStringLiteral("\nVerificação\n")),
             !answer.startsWith(QStringLiteral("Sistema impossível")));
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->text().isEmpty());

    // A screen reader reads the steps item by item, in the order they are copied, each in words:
    // a heading or sentence as shown where it holds no symbol or parameter, a block as it is
    // spoken.
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Kept at the same indexes as items, so that read[i] is the name of items[i] below.
    QStringList read;
    for (const QAccessibleInterface* item : items) read << item->text(QAccessible::Name);
    QStringList copiedTexts;
    // Copied lines that start with a space belong to blocks of mathematics, and blank lines only
    // part the paragraphs. What is left is one line for each heading or sentence, starting after
    // the answer, which is not among the steps.
    for (const QString& line : text.sliced(answer.size()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u' ')) copiedTexts << line;
    }
    QStringList readTexts;
    // Blocks and the picture are passed over, because their spoken form has no single copied line
    // to match.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->role() != QAccessible::Equation && items[i]->role() != QAccessible::Graphic)
            readTexts << read[i];
    }
    // The counts must agree before the two lists are compared index by index. A sentence that is
    // copied but not read, or read but not copied, shows up here.
    QCOMPARE(readTexts.size(), copiedTexts.size());
    // A point, "(2, 1)", is read by its coordinates.
    const QRegularExpression symbols(QStringLiteral("[−=/αβγ]|\\bD[xyz]\\b|\\([^)]*,"));
    // A sentence with a symbol is spoken in other words, so its text is not compared. The heading
    // "Método da eliminação (escalonamento)" must match to the letter: its parenthesis has no
    // comma, so it is not taken for a point.
    for (qsizetype i = 0; i < readTexts.size(); ++i) {
        if (!copiedTexts[i].contains(symbols)) QCOMPARE(readTexts[i], copiedTexts[i]);
    }
    // This covers the sentences exempted above and the blocks too: whatever words they use, no
    // written minus, equals sign, slash, product dot, arrow or bar may be left for the screen
    // reader to spell out or skip.
    for (const QString& spoken : read)
        QVERIFY2(!spoken.contains(QRegularExpression(QStringLiteral("[−=/·←|]"))),
                 qPrintable(spoken));
    // The reading starts with a heading, the first step's sentence and then the system itself.
    // Other tests rely on this order when they take item 2 as the system.
    QCOMPARE(items.front()->role(), QAccessible::Heading);
    QCOMPARE(items[1]->role(), QAccessible::StaticText);
    QVERIFY(read[1].startsWith(QStringLiteral("1. Escreva o sistema")));
    QCOMPARE(items[2]->role(), QAccessible::Equation);
    QVERIFY(read[2].startsWith(QStringLiteral("E₁: ")));
}

// Decimals are written in the steps, copied and spoken as the student typed them.
void TestSystemWindow::typedFormReachesTheSteps() {
    companion_window::SystemWindow window(2);
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // The first equation mixes a comma and a point. The second is already in whole numbers.
    typeSystem(fields, {"2,5", "0.5", "1,25", "1", "1", "3"});
    QTest::keyClick(fields.front(), Qt::Key_Return);
    const QString text = copied(window);
    // Both decimals come out with a comma, though "0.5" was typed with a point. The spaces in
    // front are what mark the line as part of a block in the copied text.
    QVERIFY(text.contains(QStringLiteral("\n     2,5x + 0,5y = 1,25\n")));
    // 1,25 has two decimal places, the most in its equation, so 100 is the factor that makes 2,5,
    // 0,5 and 1,25 whole: 250, 50 and 125.
    QVERIFY(text.contains(QStringLiteral("por 100 para tirar os decimais")));
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Coefficients of 1 are not spoken: the second equation is read as "x mais y", not "1 x mais 1
    // y".
    QCOMPARE(items[2]->text(QAccessible::Name),
             QStringLiteral("E₁: 2,5 x mais 0,5 y igual a 1,25. E₂: x mais y igual a 3."));
}

void TestSystemWindow::copiedStepsWorkItOut_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("lines");
    // The solution is x = 3 + 2α, y = α. In the second equation, −2 · (3 + 2α) + 4α = −6 − 4α +
    // 4α, and the parameter cancels to leave −6, the constant typed. The second line is indented
    // so that its "=" stands under the last one above.
    QTest::newRow("general solution checked down to the identity")
        << QStringList{"1", "-2", "3", "-2", "4", "-6"}
        << "\n     −2·(3 + 2α) + 4α = −6 − 4α + 4α\n                      = −6\n";
    // D = 1,2 · 0,4 − 0,5 · 0,3 = 0,33 and Dx = 1 · 0,4 − 0,5 · 2 = −0,6. Both times 100 give
    // −60/33, which reduces by 3 to −20/11.
    QTest::newRow("quotient of decimals cleared")
        << QStringList{"1,2", "0,5", "1", "0,3", "0,4", "2"}
        << "\n     x = Dx/D = −0,6/0,33\n       = −60/33 = −20/11\n";
}

// What the wording writes reaches "Copiar" whole, the lines that work a step out included.
void TestSystemWindow::copiedStepsWorkItOut() {
    QFETCH(QStringList, texts);
    QFETCH(QString, lines);
    companion_window::SystemWindow window(2);
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, texts);
    QTest::keyClick(fields.front(), Qt::Key_Return);
    // The expected lines start and end with a line break, so they must stand as whole lines, with
    // their exact indentation, and not as part of longer ones.
    QVERIFY2(copied(window).contains(lines), qPrintable(copied(window)));
}

void TestSystemWindow::emptyFieldsAskForTheCoefficients_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("answer");  // empty where the fields are asked for
    // A default QString compares equal to an empty one, so it serves as the expected answer where
    // nothing is solved.
    QTest::newRow("every field empty") << QStringList{"", "", "", "", "", ""} << QString();
    QTest::newRow("spaces only") << QStringList{" ", "", "  ", "", "", " "} << QString();
    // A single "0" is enough to make the form a system. The other fields then count as zeros too,
    // both equations are 0 = 0, and both unknowns are free.
    QTest::newRow("zeros typed")
        << QStringList{"0", "", "", "", "", ""}
        << "Sistema possível e indeterminado: infinitas soluções.\n"
           "As incógnitas x e y são livres: x = α e y = β, com α e β reais quaisquer.\n"
           "S = {(α, β) : α, β ∈ ℝ} (SPI)";
}

// A form left empty is not solved as the system "0 = 0": the student is asked to fill it, as a
// screen reader says, and the first field takes the keyboard. A zero typed is a system.
void TestSystemWindow::emptyFieldsAskForTheCoefficients() {
    QFETCH(QStringList, texts);
    QFETCH(QString, answer);
    companion_window::SystemWindow window(2);
    // hasFocus is true only in the active window, so the window must be shown and activated before
    // the focus can be checked.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // A system is solved first, so that there is an answer and steps on the page which the empty
    // form then has to take away.
    typeSystem(fields, {"1", "1", "111", "1", "-1", "33"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QVERIFY(!answerOf(window).isEmpty());

    typeSystem(fields, texts);
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCOMPARE(answerOf(window), answer);
    const QString notice = window.findChild<QLabel*>("ErrorLabel")->text();
    // The row with a typed zero ends here: it is solved like any system, with no notice. The
    // checks after this are for the forms that were refused.
    if (!answer.isEmpty()) {
        QVERIFY(notice.isEmpty());
        QVERIFY(typesetBlocks(window) > 0);
        return;
    }
    QCOMPARE(notice, QStringLiteral("Todos os campos estão vazios: preencha os coeficientes e os "
                                    "termos independentes do sistema."));
    // The steps of the system solved before must be gone, and with them what "Copiar" had to give.
    QCOMPARE(typesetBlocks(window), 0);
    QVERIFY(copied(window).isEmpty());
    QVERIFY(fields.front()->hasFocus());
    // An empty form is not a mistake in one field, so none is marked, although the first takes the
    // keyboard.
    for (const QLineEdit* field : fields) QVERIFY(!field->property("invalid").toBool());
}

// The column field is an index into fieldsOf: 1 is equation 1's y, 5 is equation 2's constant with
// two unknowns, and 10 is equation 3's z with three. The message must name that same field in
// words and say what is wrong with its text.
void TestSystemWindow::invalidFieldStopsTheSolving_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("bivalo, letter in a coefficient")
        << 2 << 1 << "3a"
        << "Confira o campo \"Equação 1, coeficiente de y\". O caractere \"a\" não faz parte de um "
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
}

void TestSystemWindow::invalidFieldStopsTheSolving() {
    QFETCH(int, unknowns);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    QStringList texts;
    // Builds a system with ones down the diagonal and zeros elsewhere. A row has unknowns + 1
    // fields, so a step of unknowns + 2 goes one row down and one column right: with two unknowns,
    // indexes 0 and 4 are 1, giving x = 0 and y = 0.
    for (qsizetype i = 0; i < fields.size(); ++i)
        texts << QString::number(i % (unknowns + 2) == 0 ? 1 : 0);
    typeSystem(fields, texts);
    QTest::keyClick(fields.front(), Qt::Key_Return);
    // The starting system must be solved, or the check below that the refusal empties the answer
    // would prove nothing.
    QVERIFY(!answerOf(window).isEmpty());

    fields[field]->clear();
    QTest::keyClicks(fields[field], text);
    // Enter is pressed in the first field, which in no row is the refused one, so the focus found
    // there afterwards was moved by the window.
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QCOMPARE(window.findChild<QLabel*>("ErrorLabel")->text(), message);
    // The mark is a dynamic property of the field. A field that has no such property gives an
    // invalid QVariant, which reads as false.
    QVERIFY(fields[field]->property("invalid").toBool());
    QVERIFY(fields[field]->hasFocus());
    QVERIFY(answerOf(window).isEmpty());
    QCOMPARE(typesetBlocks(window), 0);
    QVERIFY(copied(window).isEmpty());
    // The zeros and ones around the refused text are good numbers and must not be marked with it.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i != field) QVERIFY(!fields[i]->property("invalid").toBool());
    }

    // The edit itself takes the mark away, without another Enter. Backspace leaves "3", "1/" or
    // "1,5,": the text need not be a complete number for the mark to go.
    QTest::keyClick(fields[field], Qt::Key_Backspace);
    QVERIFY(!fields[field]->property("invalid").toBool());
}

// The fields are given by their accessible names, which also say what a screen reader calls them,
// and the buttons by their text. The lists stop at "Limpar", so where Tab goes after it is not
// looked at.
void TestSystemWindow::tabFollowsTheRows_data() {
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

void TestSystemWindow::tabFollowsTheRows() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, names);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The walk starts from a known place. Without it, the first name would depend on which widget
    // the window gives the focus to when it opens.
    fieldsOf(window, static_cast<std::size_t>(unknowns)).front()->setFocus();

    QStringList visited;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        // Without a focused widget the next lines would follow a null pointer, so the test stops
        // here instead.
        QVERIFY(focused);
        const auto* button = qobject_cast<QPushButton*>(focused);
        // A button is known by the text it shows; a field has no text of its own here, being
        // empty, and goes by its accessible name.
        visited << (button ? button->text() : focused->accessibleName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, names);
}

void TestSystemWindow::clearEmptiesEverything() {
    companion_window::SystemWindow window(2);
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    // The "x" stands in equation 2's first field, index 3, so the first Enter is refused and marks
    // it.
    typeSystem(fields, {"1", "1", "2", "x", "-1", "0"});
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY(fields[3]->property("invalid").toBool());
    // With the field mended the system is x + y = 2 and x − y = 0, which the next Enter solves.
    // The mark must not outlast that.
    fields[3]->setText(QStringLiteral("1"));
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY(!answerOf(window).isEmpty());
    QVERIFY(!fields[3]->property("invalid").toBool());
    // A second refusal, so that "Limpar" starts from a form with a marked field and a message on
    // the page.
    typeSystem(fields, {"", "", "", "a", "", ""});
    QTest::keyClick(fields.front(), Qt::Key_Return);

    QTest::mouseClick(window.findChild<QPushButton*>("ClearButton"), Qt::LeftButton);
    // The mark has to go along with the text: an empty field still shown as wrong would point at a
    // mistake that is no longer there.
    for (const QLineEdit* field : fields) {
        QVERIFY(field->text().isEmpty());
        QVERIFY(!field->property("invalid").toBool());
    }
    QVERIFY(answerOf(window).isEmpty());
    QCOMPARE(typesetBlocks(window), 0);
    QVERIFY(copied(window).isEmpty());
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->text().isEmpty());
}

// Qt has separate codes for the main Enter, Key_Return, and the one on the keypad, Key_Enter, so
// each has its row.
void TestSystemWindow::focusedButtonsPressOnEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestSystemWindow::focusedButtonsPressOnEnterAndSpace() {
    QFETCH(int, key);
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1", "1", "111", "1", "-1", "33"});
    // The button gets the focus before the key, as it would after Tab; the key then goes straight
    // to it.
    const auto press = [key](QPushButton* button) {
        button->setFocus();
        QTest::keyClick(button, static_cast<Qt::Key>(key));
    };

    // The order of the presses matters: "Copiar" needs the answer that "Resolver" gives, and
    // "Limpar" comes last because it takes that answer away.
    press(window.findChild<QPushButton*>("SolveButton"));
    QCOMPARE(answerOf(window),
             QStringLiteral("Sistema possível e determinado: uma única solução.\nx = 72\ny = 39\n"
                            "S = {(72, 39)} (SPD)"));
    // Emptied so that the text found next can only come from this press of the key. copied() is no
    // help here, as it clicks with the mouse.
    QGuiApplication::clipboard()->clear();
    press(window.findChild<QPushButton*>("CopyButton"));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(answerOf(window)));
    press(window.findChild<QPushButton*>("ClearButton"));
    QVERIFY(answerOf(window).isEmpty());
    QVERIFY(fields.front()->text().isEmpty());
}

void TestSystemWindow::longValuesWrapInsideTheWindow() {
    companion_window::SystemWindow window(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken before the long values go in, since neither they nor their answer may make the window
    // grow.
    const QSize before = window.size();
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    // setText puts a value in at once, where typing twelve of them would take 3600 key events. The
    // index goes into digits so that each field asks for a value of its own; the answer expected
    // below needs three independent equations.
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(300, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    // Layout requests are posted events, so they are let through before anything is measured.
    QCoreApplication::processEvents();

    QVERIFY(answerOf(window).startsWith(QStringLiteral("Sistema possível e determinado")));
    QCOMPARE(window.size(), before);
    QVERIFY(window.width() <= window.screen()->availableGeometry().width());
    const auto* answer = window.findChild<QWidget*>("AnswerText");
    const QScrollArea* page = pageOf(window);
    // The height may settle over several rounds of layout, so the check is repeated until it holds
    // or times out. At exactly heightForWidth, the wrapped lines all fit in the widget.
    QTRY_VERIFY(answer->height() == answer->heightForWidth(answer->width()));  // none of it cut
    QVERIFY(answer->width() < page->viewport()->width());
    // A long answer may make the page longer but not wider: it wraps, and no sideways bar appears
    // for the page as a whole.
    QVERIFY(!page->horizontalScrollBar()->isVisible());
    QVERIFY(page->verticalScrollBar()->maximum() > 0);  // the page scrolls it and the rest
}

// The same test with short and with long values: short blocks must show no sideways bar, long ones
// must have one.
void TestSystemWindow::wideBlocksScrollSidewaysOnTheirOwn_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("one digit") << 1 << false;
    QTest::newRow("300 digits") << 300 << true;
}

void TestSystemWindow::wideBlocksScrollSidewaysOnTheirOwn() {
    QFETCH(int, length);
    QFETCH(bool, scrolls);
    companion_window::SystemWindow window(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(length, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCoreApplication::processEvents();

    const auto* steps = window.findChild<QWidget*>("StepsView");
    QScrollArea* page = pageOf(window);
    QVERIFY(!page->horizontalScrollBar()->isVisible());
    // Brings the beginning of the steps to the top of the view before their bars are looked for.
    // The position is mapped to the scrolled widget, whose coordinates are the ones the bar's
    // value counts in.
    page->verticalScrollBar()->setValue(steps->mapTo(page->widget(), QPoint(0, 0)).y());
    QScrollBar* bar = nullptr;
    // When several bars are visible the last one found is kept. Which one does not matter, because
    // its block is looked up from its position below.
    for (QScrollBar* candidate : steps->findChildren<QScrollBar*>()) {
        if (candidate->orientation() == Qt::Horizontal && candidate->isVisible()) bar = candidate;
    }
    QCOMPARE(bar != nullptr, scrolls);
    // The short values end here: with no bar there is no block to scroll.
    if (!bar) return;
    // The block the bar is under, where a screen reader is told it shows.
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QAccessibleInterface* block = nullptr;
    for (QAccessibleInterface* item : stepItems(window)) {
        // QRect::bottom is the last line inside the rectangle, so the line under it is bottom + 1.
        // A block with top 100 and height 40 has its bottom at 139, and its bar must start at 140.
        if (item->role() == QAccessible::Equation && item->rect().bottom() + 1 == barRect.top())
            block = item;
    }
    QVERIFY(block);
    QCOMPARE(block->rect().left(), barRect.left());
    // The block reports its full width, not the part in sight; otherwise the two checks after
    // scrolling could not tell how far it moved.
    QVERIFY(block->rect().width() > bar->width());
    bar->setValue(bar->maximum());
    // The whole range of the bar moves the block by that many pixels. A block 1000 wide over a bar
    // 600 wide has a maximum of 400: its left edge goes 400 to the left, and its right edge meets
    // the bar's.
    QCOMPARE(block->rect().left(), barRect.left() - bar->maximum());
    QCOMPARE(block->rect().right(), barRect.right());  // its right end comes into sight

    // At the end of the page too, each wide block in sight has its bar under it.
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    const QRect sight = sightOf(window);
    QList<int> barTops;
    for (QScrollBar* candidate : steps->findChildren<QScrollBar*>()) {
        if (candidate->isVisible()) barTops << candidate->mapToGlobal(QPoint(0, 0)).y();
    }
    int wideInSight = 0;
    for (QAccessibleInterface* item : stepItems(window)) {
        const QRect rect = item->rect();
        // Passed over are sentences, blocks that fit in the view, and blocks whose lower edge,
        // where the bar belongs, is out of sight.
        if (item->role() != QAccessible::Equation || rect.width() <= sight.width() ||
            rect.bottom() + 1 < sight.top() || rect.bottom() + 1 > sight.bottom())
            continue;
        ++wideInSight;
        QVERIFY(barTops.contains(rect.bottom() + 1));
    }
    // Guards the loop above, which would pass without checking anything if no wide block were in
    // sight at the end of the page.
    QVERIFY(wideInSight > 0);
}

// The vertical wheel scrolls the page wherever the pointer is, over a wide block and over its
// bar too; over a wide block, a sideways turn or Shift with the wheel scrolls the block alone.
void TestSystemWindow::wheelScrollsThePageAndSidewaysTheBlock() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(60, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QScrollBar* page = pageOf(window)->verticalScrollBar();
    QAccessibleInterface* block = nullptr;
    for (QAccessibleInterface* item : stepItems(window)) {
        // Takes the first block clearly wider than the window, by more than a fifth, so that it
        // has room for the sideways turns below.
        if (!block && item->role() == QAccessible::Equation &&
            item->rect().width() > 1.2 * window.width())
            block = item;
    }
    QVERIFY(block);
    // Puts the block's top at the middle of the view. If it is at 900 and the middle at 400, the
    // page moves down by 500. This leaves the block and its bar in sight under the pointer.
    page->setValue(page->value() + block->rect().top() - sightOf(window).center().y());
    QCoreApplication::processEvents();
    const QRect before = block->rect();
    // The pointer stays at this point of the screen while the page moves under it, so the block
    // must still be there after a turn. The checks that follow make sure that both points start in
    // sight.
    const QPoint overBlock(sightOf(window).left() + 100, before.center().y());
    QVERIFY(sightOf(window).contains(overBlock));
    QVERIFY(sightOf(window).contains(QPoint(overBlock.x(), before.bottom() + 4)));
    const int top = page->value();

    // The turns run in this order on one window. Down comes before up so that the page returns and
    // the pointer is over the block again; "up with Shift" comes after two moves to the right, so
    // the block has somewhere to go back to. In Qt's angles, a negative y turns down, a negative x
    // turns right, and 120 is one notch.
    const struct {
        const char* turn;
        QPoint at;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        int pageMoves;   // the sign of the page's move
        int blockMoves;  // the sign of the block's move to the left
    } turns[] = {
        {"down over the block", overBlock, {0, -120}, Qt::NoModifier, 1, 0},
        {"up over the block", overBlock, {0, 120}, Qt::NoModifier, -1, 0},
        {"down over the bar",
         QPoint(overBlock.x(), before.bottom() + 4),
         {0, -120},
         Qt::NoModifier,
         1,
         0},
        {"up over the bar",
         QPoint(overBlock.x(), before.bottom() + 4),
         {0, 120},
         Qt::NoModifier,
         -1,
         0},
        {"sideways over the block", overBlock, {-120, 0}, Qt::NoModifier, 0, 1},
        {"down with Shift", overBlock, {0, -120}, Qt::ShiftModifier, 0, 1},
        {"up with Shift", overBlock, {0, 120}, Qt::ShiftModifier, 0, -1},
    };
    for (const auto& turn : turns) {
        const int pageBefore = page->value();
        const int leftBefore = block->rect().left();
        const int topBefore = block->rect().top();
        turnWheel(window, turn.at, turn.angle, turn.modifiers);
        const int moved = page->value() - pageBefore;
        // A wanted sign is checked by the product: −1 times a move of −60 is 60, above zero. Where
        // no move is wanted, the difference must be exactly zero, since a product with 0 would
        // tell nothing.
        QVERIFY2(moved * turn.pageMoves > 0 || (turn.pageMoves == 0 && moved == 0), turn.turn);
        // The block goes up by just what the page scrolled down. When the page stays, this also
        // says that a sideways turn does not shift the block up or down.
        QCOMPARE(block->rect().top(), topBefore - moved);
        // Positive when the block's left edge has gone left, which is how its right part comes
        // into sight.
        const int shifted = leftBefore - block->rect().left();
        QVERIFY2(shifted * turn.blockMoves > 0 || (turn.blockMoves == 0 && shifted == 0),
                 turn.turn);
    }
    // The two turns down and the two up cancel out exactly, and the sideways ones left the page
    // alone.
    QCOMPARE(page->value(), top);
}

// With 20-digit coefficients, the operation that changed a system is never cut at the edge of the
// band its block shows in: beside the system where it fits, under it where it does not.
void TestSystemWindow::operationsShowWhole() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(20, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    const auto* steps = window.findChild<QWidget*>("StepsView");
    QScrollBar* page = pageOf(window)->verticalScrollBar();
    // Letters are drawn with soft edges that mix the ink with the background, so each channel may
    // differ by less than 40: with 100 wanted, 61 to 139 pass.
    const auto isOperation = [](QRgb pixel) {
        const QColor colour(pixel);
        const QColor wanted = companion_window::operationColour;
        return std::abs(colour.red() - wanted.red()) < 40 &&
               std::abs(colour.green() - wanted.green()) < 40 &&
               std::abs(colour.blue() - wanted.blue()) < 40;
    };
    int operations = 0;
    for (QAccessibleInterface* item : stepItems(window)) {
        const QString spoken = item->text(QAccessible::Name);
        // "recebe" is the spoken word for the arrow of a row operation, so it picks out the blocks
        // that show one.
        if (item->role() != QAccessible::Equation || !spoken.contains(QStringLiteral("recebe")))
            continue;
        ++operations;
        // The page is scrolled so that the block begins at the top of the view, because the search
        // below looks at pixels on the screen.
        page->setValue(page->value() + item->rect().top() - sightOf(window).top());
        QCoreApplication::processEvents();
        // The band the block shows in: where it scrolls, its bar's width.
        QRect band = item->rect().intersected(sightOf(window));
        // A block with a bar right under it is wider than its band, and its own rectangle would
        // run past what is shown. The bar gives the left edge and width really in sight; the
        // height stays as it was.
        for (const QScrollBar* bar : steps->findChildren<QScrollBar*>()) {
            const QPoint barTop = bar->mapToGlobal(QPoint(0, 0));
            if (bar->isVisible() && barTop.y() == item->rect().bottom() + 1)
                band = QRect(barTop.x(), band.top(), bar->width(), band.height());
        }
        const QImage shown = window.grab().toImage();
        // The band is in global coordinates and the grabbed image starts at the window's corner,
        // so this corner is taken off before a pixel is read.
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        int leftmost = shown.width();
        // Below any column of the band, so it tells that no pixel of the operation was found.
        int rightmost = -1;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                if (!isOperation(shown.pixel(x - origin.x(), y - origin.y()))) continue;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
        // Without this, an operation lying wholly outside the band would pass the next check as if
        // it were not cut.
        QVERIFY2(rightmost >= 0, qPrintable(spoken));
        // A text cut by the edge has ink right up to it. If the band ends at column 600, the last
        // pixel of the operation may be at 597, which leaves three clear columns.
        QVERIFY2(rightmost < band.right() - 2, qPrintable(spoken));
    }
    // The elimination of a system with these coefficients must give at least two such blocks, or
    // the loop has looked at too little.
    QVERIFY2(operations >= 2, qPrintable(QString::number(operations)));
}

void TestSystemWindow::longWordsBreakToTheWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    const QString number = digits(500, 7);
    QTest::newRow("a number alone") << number << 200.0;
    QTest::newRow("after words, on their line") << "x = " + number << 150.0;
    QTest::newRow("lines apart") << "x = " + number + "\ny = −" + number + " ≈ 0,5" << 333.0;
    // With a width of one pixel not even a digit fits. The text must still come out, on lines that
    // hold at least something, rather than be lost or never end.
    QTest::newRow("narrower than a digit") << number.left(3) + " " + number << 1.0;
}

// Each line holds what fits, breaking at spaces where it can and inside the number where it
// must, and the lines together give back the text.
void TestSystemWindow::longWordsBreakToTheWidth() {
    QFETCH(QString, text);
    QFETCH(qreal, width);
    // The application's default font. The same one goes to the metrics and to LongWordLines, since
    // widths measured in another font would not be comparable.
    const QFont font;
    const QFontMetricsF metrics(font);
    // No window is needed: the lines are asked for directly, as spans with a start and a length in
    // the text.
    const QList<companion_window::TextSpan> lines =
        companion_window::LongWordLines(text, font).linesFor(width);
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = text.sliced(lines[i].start, lines[i].length);
        // Spaces at the ends are left out of the measure, because a space at a break may hang past
        // the width without showing.
        const QString shown = line.trimmed();
        // A single character is exempt, as it cannot be broken further and may be wider than the
        // line. The half pixel allows for rounding in the measured widths.
        if (shown.size() > 1)
            QVERIFY2(metrics.horizontalAdvance(shown) <= width + 0.5, qPrintable(shown));
        // A line break belongs to no span, so it is put back here. In "a\nb" the spans are (0, 1)
        // and (2, 1), and the character before the second start is the break. Any other character
        // missing between two spans makes the joined text differ.
        if (i + 1 < lines.size() && text[lines[i + 1].start - 1] == u'\n') line += u'\n';
        joined += line;
    }
    QCOMPARE(joined, text);
    // All the texts are far longer than their widths, so a single line would mean that nothing was
    // broken.
    QVERIFY(lines.size() > 1);
}

void TestSystemWindow::everyPartFollowsTheFont_data() {
    QTest::addColumn<bool>("solved");
    QTest::newRow("before any steps") << false;
    QTest::newRow("steps of a solution") << true;
}

// A font the desktop or the window sets later reaches every part: the equations stay larger
// than the rest, and the steps are set again, each item as tall as its new lines, none over the
// next, each read as before.
void TestSystemWindow::everyPartFollowsTheFont() {
    QFETCH(bool, solved);
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (solved) {
        const QList<QLineEdit*> fields = fieldsOf(window, 2);
        typeSystem(fields, {"1/2", "1", "3", "1", "-1", "0"});
        QTest::keyClick(fields.front(), Qt::Key_Return);
    }
    // Names and rectangles are copied out, because they are taken before and after the change and
    // an item itself would report just its present state.
    const auto shown = [&window] {
        QList<QPair<QString, QRect>> items;
        for (QAccessibleInterface* item : stepItems(window))
            items.append({item->text(QAccessible::Name), item->rect()});
        return items;
    };
    const QList<QPair<QString, QRect>> before = shown();

    QFont larger = window.font();
    // Needs a window font with its size in points; for one set in pixels, pointSizeF is −1.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window.setFont(larger);
    // The change of font leads to new layouts through posted events, which must run before the
    // parts are measured.
    QCoreApplication::processEvents();

    for (const char* larger : {"Equation1X", "Equation1XLetter", "AnswerText", "HeadingLabel"}) {
        const QWidget* part = window.findChild<QWidget*>(larger);
        // Compared with the window's font after doubling: a part that kept its old size, or merely
        // took the window's, fails here.
        QVERIFY2(part->font().pointSizeF() > window.font().pointSizeF(), larger);
    }
    const QLineEdit* field = window.findChild<QLineEdit*>("Equation1X");
    // The field's width has to follow its font too. The sample is a negative fraction with four
    // digits over three, measured in the new font.
    QVERIFY(field->width() > field->fontMetrics().horizontalAdvance(QStringLiteral("-0000/000")));

    const QList<QPair<QString, QRect>> after = shown();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        QCOMPARE(after[i].first, before[i].first);
        // The font doubled, but margins and rounding need not, so half as tall again is enough.
        // The product comes first in the integer arithmetic: 31 · 3 / 2 is 46.
        QVERIFY2(after[i].second.height() >= before[i].second.height() * 3 / 2,
                 qPrintable(after[i].first));
        // Items measured with the old font but drawn with the new one would run over each other,
        // which this rules out from each item to the next.
        if (i > 0) QVERIFY(after[i].second.top() > after[i - 1].second.bottom());
    }
}

// The column outcome is the sentence shown first, and rest is how the remaining lines are spoken:
// "igual a" for "=", "alfa" for α. The line breaks in rest part the sentences in the table and
// become spaces in the name.
void TestSystemWindow::outcomeTakesTheKeyboard_data() {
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
void TestSystemWindow::outcomeTakesTheKeyboard() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(QString, outcome);
    QFETCH(QString, rest);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    auto* answer = window.findChild<companion_window::WrappedText*>("AnswerText");
    // With nothing to read yet, the answer is not a stop for Tab or for a click.
    QCOMPARE(answer->focusPolicy(), Qt::NoFocus);

    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), answer);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(answer);
    QCOMPARE(read->role(), QAccessible::StaticText);
    // Read-only tells a screen reader that this is text to be read, not a field to type in, though
    // it has the keyboard.
    QVERIFY(read->state().focused && read->state().readOnly);
    QCOMPARE(read->text(QAccessible::Name),
             rest.isEmpty() ? outcome : outcome + u' ' + QString(rest).replace(u'\n', u' '));

    QTest::keyClick(answer, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StepsView"));
    // The page shows where the steps are read from, not the middle of the steps.
    QAccessibleInterface* reached =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("StepsView"))
            ->focusChild();
    // The focused child is the item reading starts from, and the whole of it must be in the view,
    // not just some part of the steps.
    QVERIFY(reached && sightOf(window).contains(reached->rect()));
    QTest::mouseClick(window.findChild<QPushButton*>("ClearButton"), Qt::LeftButton);
    // Clearing takes the text away, and the answer goes back to refusing the focus.
    QCOMPARE(answer->focusPolicy(), Qt::NoFocus);
}

// The account of a refused field is a notification, shown anew at each Enter so that a screen
// reader speaks it each time, though the field keeps the focus.
void TestSystemWindow::refusalIsAnnouncedOnEveryEnter() {
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1", "3a", "2", "1", "-1", "0"});
    auto* notice = window.findChild<QLabel*>("ErrorLabel");
    int shown = 0;
    // An event filter that counts the Show events of what it is installed on. It returns false so
    // that the notice still handles them. The count is kept outside by reference, so `shown` must
    // live as long as the filter.
    struct showCounter : QObject {
        int& count;
        explicit showCounter(int& shows) : count(shows) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++count;
            return false;
        }
    } counter(shown);
    // Installed before the first Enter, so that the first showing is counted too. The filter is
    // declared after the window and so is destroyed before it, and Qt drops a destroyed filter
    // from the object it watched.
    notice->installEventFilter(&counter);

    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(fields[1], Qt::Key_Return);
        QVERIFY(fields[1]->hasFocus());
        // A widget gets a Show event when it goes from hidden to shown, so a second count at the
        // second Enter means that the notice was hidden in between. Exactly one for each press
        // also rules out its being spoken twice.
        QCOMPARE(shown, press);
    }
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(read->role(), QAccessible::Notification);
    QCOMPARE(read->text(QAccessible::Name),
             QStringLiteral("Confira o campo \"Equação 1, coeficiente de y\". O caractere \"a\" "
                            "não faz parte de um número."));
}

// The arrows, Page Up and Page Down, Home and End take the keyboard from item to item of the
// steps, each brought into sight and given to screen readers as the focused child.
void TestSystemWindow::stepsAreReadItemByItem() {
    companion_window::SystemWindow window(3);
    // A small window, so that the steps are much longer than the view and moving through them has
    // to scroll the page.
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    typeSystem(fields, {"1", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    auto* steps = window.findChild<QWidget*>("StepsView");
    steps->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(steps);
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Enough items for Page Up and Page Down to land somewhere between the ends.
    QVERIFY(items.size() > 10);
    const QScrollBar* scrolled = pageOf(window)->verticalScrollBar();
    // The item the keyboard is on, which must be whole in sight.
    const auto reached = [&] {
        // Gives the index of the focused item, −1 when there is none and −2 when it is not whole
        // in sight. The two values differ so that a failed comparison tells which it was.
        QAccessibleInterface* focused = page->focusChild();
        if (!focused || !focused->state().focused) return -1;
        if (!sightOf(window).contains(focused->rect())) return -2;
        return page->indexOfChild(focused);
    };

    QCOMPARE(reached(), 0);
    QTest::keyClick(steps, Qt::Key_Down);
    QCOMPARE(reached(), 1);
    QTest::keyClick(steps, Qt::Key_Up);
    // Two presses from item 1: the first reaches item 0 and the second must stay there, neither
    // wrapping round to the end nor losing the focus.
    QTest::keyClick(steps, Qt::Key_Up);
    QCOMPARE(reached(), 0);
    QTest::keyClick(steps, Qt::Key_End);
    QCOMPARE(reached(), items.size() - 1);
    const int atEnd = scrolled->value();
    QTest::keyClick(steps, Qt::Key_PageUp);
    const int pageUp = reached();
    // Page Up must leave the last item, but how far it goes depends on the heights of the items,
    // so no exact index is asked for. A result of −1 or −2 fails as well.
    QVERIFY(pageUp >= 0 && pageUp < items.size() - 1);
    QTest::keyClick(steps, Qt::Key_Home);
    QCOMPARE(reached(), 0);
    // Home must bring the page back up too, not just change which item has the focus.
    QVERIFY(scrolled->value() < atEnd);
    QTest::keyClick(steps, Qt::Key_PageDown);
    QVERIFY(reached() > 0);
    // Asks each item in turn, so that no second one claims the focus, as would happen if an item
    // kept its state after the keyboard left it.
    for (int i = 0; i < items.size(); ++i) QCOMPARE(items[i]->state().focused, i == reached());
}

// Ctrl with plus, "=", minus and 0, and Ctrl with the wheel, step the zoom of the whole window:
// the equations, the hint, the answer and the steps' sentences and blocks grow and shrink
// together, in a window that keeps its size, and the step at the top of the view stays in sight.
void TestSystemWindow::zoomScalesEveryPartTogether() {
    companion_window::SystemWindow window(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    typeSystem(fields, {"1/2", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    const QSize size = window.size();
    // The list is taken once and its items are measured after each zoom, so they must stay valid
    // while the steps are set again.
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Three font sizes come first and three sizes in pixels after them. The comparison below tells
    // them apart by index, so a new measure must go on its own side of index 3.
    const auto sizes = [&window, &items] {
        return QList<qreal>{window.findChild<QWidget*>("Equation1X")->font().pointSizeF(),
                            window.findChild<QWidget*>("HintLabel")->font().pointSizeF(),
                            window.findChild<QWidget*>("AnswerText")->font().pointSizeF(),
                            static_cast<qreal>(items[0]->rect().height()),  // a heading
                            static_cast<qreal>(items[2]->rect().height()),  // a system
                            static_cast<qreal>(items[2]->rect().width())};
    };
    const QList<qreal> own = sizes();
    QScrollBar* page = pageOf(window)->verticalScrollBar();
    // An item from the middle of the steps, put at the top of the view, has content above and
    // below that changes height with the zoom. If the page kept its old scroll value, the item
    // would drift out of sight.
    const QAccessibleInterface* kept = items[items.size() / 2];
    page->setValue(page->value() + kept->rect().top() - sightOf(window).top());
    const QPoint overSteps = sightOf(window).center();

    // The presses add up, so their order matters, and each factor is relative to the size at the
    // start. The steps passed are 1, 1.1, 1.25 and 1.5, then back to 1.25. The wheel then turns
    // three notches down, −360, through 1.1 and 1 to 0.9, and Ctrl with 0 returns to 1.
    const struct {
        const char* press;
        // A std::function, because the lambdas for the keys capture nothing and those for the
        // wheel capture the window, and one column has to hold both kinds.
        std::function<void()> zoom;
        qreal factor;
    } presses[] = {
        {"Ctrl and plus",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier); },
         1.1},
        {"Ctrl and =",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier); },
         1.25},
        {"Ctrl and the wheel up",
         [&] {
             turnWheel(window, overSteps, {0, 120}, Qt::ControlModifier);
         },
         1.5},
        {"Ctrl and minus",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier); },
         1.25},
        {"Ctrl and the wheel down",
         [&] {
             turnWheel(window, overSteps, {0, -360}, Qt::ControlModifier);
         },
         0.9},
        {"Ctrl and 0",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier); }, 1},
    };
    for (const auto& press : presses) {
        press.zoom();
        QCoreApplication::processEvents();
        const QList<qreal> zoomed = sizes();
        for (qsizetype i = 0; i < own.size(); ++i) {
            const qreal ratio = zoomed[i] / own[i];
            // Font sizes must match within 1% of the factor. Sizes in pixels get 15%, since whole
            // pixels, and lines set anew, do not scale evenly: at 1.5, that is 0.015 and 0.225.
            QVERIFY2(
                std::abs(ratio - press.factor) <= (i < 3 ? 0.01 : 0.15) * press.factor,
                qPrintable(
                    QStringLiteral("%1: part %2 scaled by %3").arg(press.press).arg(i).arg(ratio)));
        }
        QCOMPARE(window.size(), size);
        QVERIFY2(sightOf(window).intersects(kept->rect()), press.press);
    }
    // Exact, unlike the comparisons above: going back to the own size must leave no trace of the
    // steps in between.
    QCOMPARE(sizes(), own);
}

void TestSystemWindow::twoEquationsEndWithTheirLines_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("drawn");
    // x + y = 3 and x − y = 1 add up to 2x = 4, so the lines meet at x = 2, y = 1. The spoken
    // sentence names the two coordinates instead of reading the parentheses.
    QTest::newRow("cut") << QStringList{"1", "1", "3", "1", "-1", "1"}
                         << "As retas se cortam no ponto (2, 1)."
                         << "As retas se cortam no ponto de abscissa 2 e ordenada 1." << true;
    QTest::newRow("parallel") << QStringList{"1", "1", "2", "2", "2", "5"}
                              << "As retas são paralelas: não há ponto comum."
                              << "As retas são paralelas: não há ponto comum." << true;
    // The empty fields are zeros, so the equations are 0 = 0 and 0 = 3. Neither has a line to
    // draw, and the page must end with the sentence, without a picture.
    QTest::newRow("neither a line")
        << QStringList{"", "", "", "", "", "3"}
        << "A equação 1, 0 = 0, não é uma reta: todo ponto a satisfaz. A equação 2, 0 = 3, não "
           "é uma reta: nenhum ponto a satisfaz. Não há ponto que satisfaça as duas equações."
        << "A equação 1, 0 igual a 0, não é uma reta: todo ponto a satisfaz. A equação 2, 0 "
           "igual a 3, não é uma reta: nenhum ponto a satisfaz. Não há ponto que satisfaça as "
           "duas equações."
        << false;
}

// Bivalo's page ends with the picture of the two lines, under its heading and the sentence that
// says how they meet: on the screen, in "Copiar" and for screen readers.
void TestSystemWindow::twoEquationsEndWithTheirLines() {
    QFETCH(QStringList, texts);
    QFETCH(QString, sentence);
    QFETCH(QString, spoken);
    QFETCH(bool, drawn);
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    typeSystem(fieldsOf(window, 2), texts);
    QTest::keyClick(fieldsOf(window, 2).back(), Qt::Key_Return);

    // The sentence is the last thing copied: the picture has no text form in "Copiar".
    QVERIFY(copied(window).endsWith(QStringLiteral("\n\nInterpretação geométrica\n\n") + sentence +
                                    u'\n'));
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Counted from the end, where the heading is followed by the sentence and, when drawn, by the
    // picture: the third item from the end with it, the second without.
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
    QCoreApplication::processEvents();
    QVERIFY(sightOf(window).contains(picture->rect()));
    const QImage shown = window.grab().toImage();
    // The picture's rectangle is global, and the grabbed image has the window's corner as its
    // origin.
    const QRect inWindow(window.mapFromGlobal(picture->rect().topLeft()), picture->rect().size());
    // Looks for the exact colour, with no tolerance: the middle of a stroke has it pure, and a
    // near colour must not pass for one of the two lines.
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

void TestSystemWindow::focusIsMarked_data() {
    QTest::addColumn<QString>("part");
    QTest::newRow("answer") << "AnswerText";
    QTest::newRow("steps") << "StepsView";
}

// The part with the keyboard's focus looks otherwise than without it.
void TestSystemWindow::focusIsMarked() {
    QFETCH(QString, part);
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"1", "1", "111", "1", "-1", "33"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    auto* shown = window.findChild<QWidget*>(part);
    shown->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The picture with the focus is taken first; the second is grabbed once the focus has gone to
    // a field and the events of that change have run.
    const QImage focused = window.grab().toImage();
    fields.front()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The comparison is kept to the part itself, since the field that receives the focus changes
    // its own look elsewhere in the window.
    const QRect area(shown->mapTo(&window, QPoint(0, 0)), shown->size());
    const qreal scale = focused.devicePixelRatio();
    // Widget coordinates are logical while the image is in device pixels. At a ratio of 2, a
    // corner at (10, 20) is pixel (20, 40) of the image.
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    QVERIFY(focused.copy(pixels) != window.grab().toImage().copy(pixels));
}

void TestSystemWindow::columnsAlign_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    // The block, by how a screen reader's name for it starts.
    QTest::addColumn<QString>("name");
    // The first row of each system takes no more room in any column than the other rows, and
    // is the same as each of them but for the digits these put in front.
    const QStringList bivalo{"2", "5", "7", "1112", "5", "1117"};
    // Under each number of the first row stands the same number or one that ends in it: 1112 under
    // 2, 1113 under 3, 1117 under 7. If the columns end at one edge, the ink of the shorter number
    // is repeated by the last digit of the longer.
    const QStringList trivalo{"2", "5", "3", "7", "1112", "5", "3", "7", "2", "5", "1113", "1117"};
    QTest::newRow("bivalo, the system") << 2 << bivalo << "E₁: ";
    QTest::newRow("bivalo, a determinant") << 2 << bivalo << "Determinante D, ";
    QTest::newRow("trivalo, the system") << 3 << trivalo << "E₁: ";
    QTest::newRow("trivalo, a determinant") << 3 << trivalo << "Determinante D, ";
}

// The numbers of each column end at one edge, row under row, as the board aligns them: where
// the first row of a block has ink, every other row has the same pixels.
void TestSystemWindow::columnsAlign() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(QString, name);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QAccessibleInterface* item = nullptr;
    for (QAccessibleInterface* candidate : stepItems(window)) {
        // The first match is kept, as the steps may show later blocks whose names start the same
        // way.
        if (!item && candidate->role() == QAccessible::Equation &&
            candidate->text(QAccessible::Name).startsWith(name))
            item = candidate;
    }
    QVERIFY(item);
    // Drawn as the page draws it, wherever the page is scrolled to.
    auto* steps = window.findChild<QWidget*>("StepsView");
    const QRect shown(steps->mapFromGlobal(item->rect().topLeft()), item->rect().size());
    // Makes sure that the whole block lies inside the widget, so that none of what is grabbed next
    // is empty space beyond it.
    QVERIFY(steps->rect().contains(shown));
    const QImage image = steps->grab(shown).toImage();

    const BlockRows block = rowsOf(image);
    const QList<QPair<int, int>>& rows = block.rows;
    // There must be one row of ink for each equation. If rows touched, or a row came apart, the
    // line-by-line comparison below would set the wrong lines against each other.
    QCOMPARE(rows.size(), unknowns);
    for (qsizetype row = 1; row < rows.size(); ++row) {
        const int shift = rows[row].first - rows.front().first;
        QCOMPARE(rows[row].second - rows[row].first, rows.front().second - rows.front().first);
        for (int y = rows.front().first; y <= rows.front().second; ++y) {
            for (int x = block.left; x < block.right; ++x) {
                // The comparison goes one way: where the first row is blank the other may have
                // ink, such as the 111 in front of the 2 in 1112. Ink of the first row must be
                // repeated exactly, soft edges included, so a shift of even part of a pixel shows.
                if (image.pixel(x, y) != block.paper &&
                    image.pixel(x, y) != image.pixel(x, y + shift))
                    QFAIL(qPrintable(QStringLiteral("row %1 differs from the first at x = %2, "
                                                    "%3 pixels below its top")
                                         .arg(row + 1)
                                         .arg(x)
                                         .arg(y - rows.front().first)));
            }
        }
    }
}

// With Qt Widgets in use, this main creates a QApplication, which windows, fonts and the clipboard
// need, and runs the slots. The .moc file included after it holds the meta-object code of the
// class, because a class with Q_OBJECT in a .cpp file has no header to generate it from.
QTEST_MAIN(TestSystemWindow)
#include "system_window_test.moc"
