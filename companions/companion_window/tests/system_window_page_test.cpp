// The page of Bivalo's and Trivalo's window with long values: the answer wrapped to the window,
// long words broken to the width, wide blocks scrolled sideways on their own, the wheel, the
// operations shown whole and the columns of a block aligned.
#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "companion_window/long_word_lines.h"
#include "companion_window/system_window.h"
#include "companion_window/typeset_block.h"
#include "companion_window_fixture.h"
#include "long_digits.h"

using namespace companion_window_fixture;

namespace {

// A block of mathematics as drawn: its rows of ink, from top to bottom line, apart by lines of
// none, between the bars of a determinant where it has them.
struct BlockRows {
    QRgb paper;
    int left = 0;
    int right = 0;
    QList<QPair<int, int>> rows;
};

BlockRows rowsOf(const QImage& image) {
    BlockRows block{image.pixel(0, 0), 0, image.width(), {}};
    const auto inked = [&](int y, int from, int to) {
        for (int x = from; x < to; ++x)
            if (image.pixel(x, y) != block.paper) return true;
        return false;
    };
    int top = 0;
    while (top < image.height() && !inked(top, 0, image.width())) ++top;
    // A bar is inked down from the top of the block's ink through most of it.
    QList<int> bars;
    for (int x = 0; x < image.width(); ++x) {
        int y = top;
        while (y < image.height() && image.pixel(x, y) != block.paper) ++y;
        if (y - top > image.height() / 2) bars << x;
    }
    if (bars.size() >= 2) {
        block.left = bars.front() + 1;
        block.right = bars.back();
    }
    for (int y = 0; y < image.height(); ++y) {
        if (!inked(y, block.left, block.right)) continue;
        if (block.rows.isEmpty() || block.rows.back().second < y - 1) block.rows.append({y, y});
        block.rows.back().second = y;
    }
    return block;
}

}  // namespace

class TestSystemWindowPage : public QObject {
    Q_OBJECT

private slots:
    void longValuesWrapInsideTheWindow();
    void longWordsBreakToTheWidth_data();
    void longWordsBreakToTheWidth();
    void wideBlocksScrollSidewaysOnTheirOwn_data();
    void wideBlocksScrollSidewaysOnTheirOwn();
    void wheelScrollsThePageAndSidewaysTheBlock();
    void operationsShowWhole_data();
    void operationsShowWhole();
    void columnsAlign_data();
    void columnsAlign();
};

void TestSystemWindowPage::longValuesWrapInsideTheWindow() {
    companion_window::SystemWindow window(3);
    QVERIFY(shownExposed(window));
    const QSize before = window.size();
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(300, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCoreApplication::processEvents();

    QVERIFY(answerOf(window).startsWith(QStringLiteral("Sistema possível e determinado")));
    QCOMPARE(window.size(), before);
    QVERIFY(window.width() <= window.screen()->availableGeometry().width());
    const auto* answer = window.findChild<QWidget*>("AnswerText");
    const QScrollArea* page = pageOf(window);
    QTRY_VERIFY(answer->height() == answer->heightForWidth(answer->width()));  // none of it cut
    QVERIFY(answer->width() < page->viewport()->width());
    QVERIFY(!page->horizontalScrollBar()->isVisible());
    QVERIFY(page->verticalScrollBar()->maximum() > 0);  // the page scrolls it and the rest
}

void TestSystemWindowPage::longWordsBreakToTheWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    const QString number = digits(500, 7);
    QTest::newRow("a number alone") << number << 200.0;
    QTest::newRow("after words, on their line") << "x = " + number << 150.0;
    QTest::newRow("lines apart") << "x = " + number + "\ny = −" + number + " ≈ 0,5" << 333.0;
    QTest::newRow("narrower than a digit") << number.left(3) + " " + number << 1.0;
}

// Each line holds what fits, breaking at spaces where it can and inside the number where it
// must, and the lines together give back the text.
void TestSystemWindowPage::longWordsBreakToTheWidth() {
    QFETCH(QString, text);
    QFETCH(qreal, width);
    const QFont font;
    const QFontMetricsF metrics(font);
    const QList<companion_window::TextSpan> lines =
        companion_window::LongWordLines(text, font).linesFor(width);
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = text.sliced(lines[i].start, lines[i].length);
        const QString shown = line.trimmed();
        if (shown.size() > 1)
            QVERIFY2(metrics.horizontalAdvance(shown) <= width + 0.5, qPrintable(shown));
        if (i + 1 < lines.size() && text[lines[i + 1].start - 1] == u'\n') line += u'\n';
        joined += line;
    }
    QCOMPARE(joined, text);
    QVERIFY(lines.size() > 1);
}

void TestSystemWindowPage::wideBlocksScrollSidewaysOnTheirOwn_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("one digit") << 1 << false;
    QTest::newRow("300 digits") << 300 << true;
}

void TestSystemWindowPage::wideBlocksScrollSidewaysOnTheirOwn() {
    QFETCH(int, length);
    QFETCH(bool, scrolls);
    companion_window::SystemWindow window(3);
    QVERIFY(shownExposed(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(length, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCoreApplication::processEvents();

    const auto* steps = window.findChild<QWidget*>("StepsView");
    QScrollArea* page = pageOf(window);
    QVERIFY(!page->horizontalScrollBar()->isVisible());
    page->verticalScrollBar()->setValue(steps->mapTo(page->widget(), QPoint(0, 0)).y());
    QScrollBar* bar = nullptr;
    for (QScrollBar* candidate : steps->findChildren<QScrollBar*>()) {
        if (candidate->orientation() == Qt::Horizontal && candidate->isVisible()) bar = candidate;
    }
    QCOMPARE(bar != nullptr, scrolls);
    if (!bar) return;
    // The block the bar is under, where a screen reader is told it shows.
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QAccessibleInterface* block = nullptr;
    for (QAccessibleInterface* item : stepItems(window)) {
        if (item->role() == QAccessible::Equation && item->rect().bottom() + 1 == barRect.top())
            block = item;
    }
    QVERIFY(block);
    QCOMPARE(block->rect().left(), barRect.left());
    QVERIFY(block->rect().width() > bar->width());
    bar->setValue(bar->maximum());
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
        if (item->role() != QAccessible::Equation || rect.width() <= sight.width() ||
            rect.bottom() + 1 < sight.top() || rect.bottom() + 1 > sight.bottom())
            continue;
        ++wideInSight;
        QVERIFY(barTops.contains(rect.bottom() + 1));
    }
    QVERIFY(wideInSight > 0);
}

// The vertical wheel scrolls the page wherever the pointer is, over a wide block and over its
// bar too; over a wide block, a sideways turn or Shift with the wheel scrolls the block alone.
void TestSystemWindowPage::wheelScrollsThePageAndSidewaysTheBlock() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownExposed(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(60, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QScrollBar* page = pageOf(window)->verticalScrollBar();
    QAccessibleInterface* block = nullptr;
    for (QAccessibleInterface* item : stepItems(window)) {
        if (!block && item->role() == QAccessible::Equation &&
            item->rect().width() > 1.2 * window.width())
            block = item;
    }
    QVERIFY(block);
    page->setValue(page->value() + block->rect().top() - sightOf(window).center().y());
    QCoreApplication::processEvents();
    const QRect before = block->rect();
    const QPoint overBlock(sightOf(window).left() + 100, before.center().y());
    QVERIFY(sightOf(window).contains(overBlock));
    QVERIFY(sightOf(window).contains(QPoint(overBlock.x(), before.bottom() + 4)));
    const int top = page->value();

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
        QVERIFY2(moved * turn.pageMoves > 0 || (turn.pageMoves == 0 && moved == 0), turn.turn);
        QCOMPARE(block->rect().top(), topBefore - moved);
        const int shifted = leftBefore - block->rect().left();
        QVERIFY2(shifted * turn.blockMoves > 0 || (turn.blockMoves == 0 && shifted == 0),
                 turn.turn);
    }
    QCOMPARE(page->value(), top);
}

void TestSystemWindowPage::operationsShowWhole_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("length");  // of each coefficient, in digits
    QTest::newRow("one operation per step") << 2 << QStringLiteral("Todos") << 20;
    // "E₂ ← … e E₃ ← …": a column cleared in one step, the longest operations, each on a line
    // of its own under the system.
    QTest::newRow("a column per step") << 3 << QStringLiteral("Escalonamento") << 10;
}

// With long coefficients, the operation that changed a system is never cut at the edge of the
// band its block shows in: beside the system where it fits, under it where it does not.
void TestSystemWindowPage::operationsShowWhole() {
    QFETCH(int, unknowns);
    QFETCH(QString, method);
    QFETCH(int, length);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownExposed(window));
    QVERIFY(chooseMethod(window, method));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(digits(length, static_cast<std::uint32_t>(i)));
    QTest::keyClick(fields.back(), Qt::Key_Return);
    const auto* steps = window.findChild<QWidget*>("StepsView");
    QScrollBar* page = pageOf(window)->verticalScrollBar();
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
        if (item->role() != QAccessible::Equation || !spoken.contains(QStringLiteral("recebe")))
            continue;
        ++operations;
        page->setValue(page->value() + item->rect().top() - sightOf(window).top());
        QCoreApplication::processEvents();
        // The band the block shows in: where it scrolls, its bar's width.
        QRect band = item->rect().intersected(sightOf(window));
        for (const QScrollBar* bar : steps->findChildren<QScrollBar*>()) {
            const QPoint barTop = bar->mapToGlobal(QPoint(0, 0));
            if (bar->isVisible() && barTop.y() == item->rect().bottom() + 1)
                band = QRect(barTop.x(), band.top(), bar->width(), band.height());
        }
        const QImage shown = window.grab().toImage();
        const QPoint origin = window.mapToGlobal(QPoint(0, 0));
        int leftmost = shown.width();
        int rightmost = -1;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                if (!isOperation(shown.pixel(x - origin.x(), y - origin.y()))) continue;
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
        QVERIFY2(rightmost >= 0, qPrintable(spoken));
        QVERIFY2(rightmost < band.right() - 2, qPrintable(spoken));
    }
    QVERIFY2(operations >= 2, qPrintable(QString::number(operations)));
}

void TestSystemWindowPage::columnsAlign_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QStringList>("texts");
    // The block, by how a screen reader's name for it starts.
    QTest::addColumn<QString>("name");
    // The first row of each system takes no more room in any column than the other rows, and
    // is the same as each of them but for the digits these put in front.
    const QStringList bivalo{"2", "5", "7", "1112", "5", "1117"};
    const QStringList trivalo{"2", "5", "3", "7", "1112", "5", "3", "7", "2", "5", "1113", "1117"};
    QTest::newRow("bivalo, the system") << 2 << bivalo << "Equação 1, ";
    QTest::newRow("bivalo, a determinant") << 2 << bivalo << "Determinante D. ";
    QTest::newRow("trivalo, the system") << 3 << trivalo << "Equação 1, ";
    QTest::newRow("trivalo, a determinant") << 3 << trivalo << "Determinante D. ";
}

// The numbers of each column end at one edge, row under row, as the board aligns them: where
// the first row of a block has ink, every other row has the same pixels.
void TestSystemWindowPage::columnsAlign() {
    QFETCH(int, unknowns);
    QFETCH(QStringList, texts);
    QFETCH(QString, name);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownExposed(window));
    // The page with both the system and the determinants.
    QVERIFY(chooseMethod(window, QStringLiteral("Todos")));
    const QList<QLineEdit*> fields = fieldsOf(window, static_cast<std::size_t>(unknowns));
    typeSystem(fields, texts);
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QAccessibleInterface* item = nullptr;
    for (QAccessibleInterface* candidate : stepItems(window)) {
        if (!item && candidate->role() == QAccessible::Equation &&
            candidate->text(QAccessible::Name).startsWith(name))
            item = candidate;
    }
    QVERIFY(item);
    // Drawn as the page draws it, wherever the page is scrolled to.
    auto* steps = window.findChild<QWidget*>("StepsView");
    const QRect shown(steps->mapFromGlobal(item->rect().topLeft()), item->rect().size());
    QVERIFY(steps->rect().contains(shown));
    const QImage image = steps->grab(shown).toImage();

    const BlockRows block = rowsOf(image);
    const QList<QPair<int, int>>& rows = block.rows;
    QCOMPARE(rows.size(), unknowns);
    for (qsizetype row = 1; row < rows.size(); ++row) {
        const int shift = rows[row].first - rows.front().first;
        QCOMPARE(rows[row].second - rows[row].first, rows.front().second - rows.front().first);
        for (int y = rows.front().first; y <= rows.front().second; ++y) {
            for (int x = block.left; x < block.right; ++x) {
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

QTEST_MAIN(TestSystemWindowPage)
#include "system_window_page_test.moc"
