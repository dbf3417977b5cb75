// The typesetting of the steps' blocks, drawn into images: parentheses as tall as a stacked
// fraction they hold, a system's operation beside the system or under it, a matrix's brackets
// and bar as tall as its rows, its operations beside theirs, and a sum under a line.
#include "companion_window/typeset_block.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "solver/typed_system.h"
#include "wording/formula.h"

namespace {

using wording::Formula;

// The block drawn in black on white, in a font large enough to measure strokes by.
QImage drawn(const wording::Block& block, companion_window::OperationPlace place) {
    QFont font = QApplication::font();
    font.setPointSizeF(24);
    companion_window::BlockTypesetter typesetter(font);
    const companion_window::BlockSizes sizes = typesetter.sizes(block);
    const QSizeF size =
        place == companion_window::OperationPlace::Beside ? sizes.beside : sizes.under;
    QImage image(size.toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    typesetter.paint(block, place, painter, QRectF(QPointF(), size));
    return image;
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

bool isOperation(QRgb pixel) {
    const QColor colour(pixel);
    const QColor wanted = companion_window::operationColour;
    return std::abs(colour.red() - wanted.red()) < 40 &&
           std::abs(colour.green() - wanted.green()) < 40 &&
           std::abs(colour.blue() - wanted.blue()) < 40;
}

struct Rows {
    int top;
    int bottom;  // -1 when none
};

// The rows from the first to the last that hold a pixel `wanted` among columns [left, right).
Rows rowsWith(const QImage& image, int left, int right, const std::function<bool(QRgb)>& wanted) {
    Rows rows{image.height(), -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = std::max(0, left); x < std::min(right, image.width()); ++x) {
            if (!wanted(image.pixel(x, y))) continue;
            rows.top = std::min(rows.top, y);
            rows.bottom = std::max(rows.bottom, y);
        }
    }
    return rows;
}

// The left end and the length of the longest run of ink along a row: a fraction's bar.
std::pair<int, int> longestRun(const QImage& image) {
    std::pair<int, int> longest{0, 0};
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = isInk(image.pixel(x, y)) ? run + 1 : 0;
            if (run > longest.second) longest = {x + 1 - run, run};
        }
    }
    return longest;
}

// The columns inked over at least nine tenths of the image's height, each run of them as one:
// the brackets' strokes and the bar of a matrix.
std::vector<int> fullHeightStrokes(const QImage& image) {
    std::vector<int> strokes;
    bool inStroke = false;
    for (int x = 0; x < image.width(); ++x) {
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) inked += isInk(image.pixel(x, y)) ? 1 : 0;
        const bool full = inked * 10 >= image.height() * 9;
        if (full && !inStroke) strokes.push_back(x);
        inStroke = full;
    }
    return strokes;
}

wording::Grid entryGrid(const std::vector<std::vector<mpq_class>>& rows) {
    wording::Grid grid;
    for (const auto& row : rows) {
        std::vector<Formula> cells;
        for (const mpq_class& entry : row) cells.push_back(wording::number(entry));
        grid.rows.push_back(std::move(cells));
    }
    grid.alignment.assign(rows.front().size(), wording::Align::Right);
    return grid;
}

Formula inParentheses(Formula inner) {
    Formula formula = wording::symbol("(");
    wording::append(formula, std::move(inner));
    wording::append(formula, wording::symbol(")"));
    return formula;
}

}  // namespace

class TestTypesetBlock : public QObject {
    Q_OBJECT

private slots:
    void parenthesesAreAsTallAsWhatTheyHold();
    void operationGoesBesideOrUnder();
    void matrixBracketsAndBarSpanItsRows();
    void sumIsSetUnderALine();
};

// "(25/7) = 1": the parenthesis, left of the fraction's bar, spans the numerator and the
// denominator; around a number it stays a line's height.
void TestTypesetBlock::parenthesesAreAsTallAsWhatTheyHold() {
    const auto block = [](Formula held) {
        return wording::Block{
            wording::Equalities{{{inParentheses(std::move(held)), wording::number(mpq_class(1))}}}};
    };
    const QImage fraction =
        drawn(block(wording::number(mpq_class(25, 7))), companion_window::OperationPlace::Beside);
    const auto [barLeft, barLength] = longestRun(fraction);
    const Rows held = rowsWith(fraction, barLeft, barLeft + barLength, isInk);
    const Rows parenthesis = rowsWith(fraction, 0, barLeft - 1, isInk);
    QVERIFY2(parenthesis.top <= held.top && parenthesis.bottom >= held.bottom,
             qPrintable(QStringLiteral("parenthesis on rows %1-%2, fraction on %3-%4")
                            .arg(parenthesis.top)
                            .arg(parenthesis.bottom)
                            .arg(held.top)
                            .arg(held.bottom)));

    const QImage whole =
        drawn(block(wording::number(mpq_class(25))), companion_window::OperationPlace::Beside);
    const Rows line = rowsWith(whole, 0, whole.width(), isInk);
    QVERIFY(line.bottom - line.top < (held.bottom - held.top) * 3 / 4);
}

// The operation, in its colour, to the right of the system, level with the equation it changed,
// or under the system from its left end; under, the block is narrower and taller.
void TestTypesetBlock::operationGoesBesideOrUnder() {
    const solver::Matrix system{{mpq_class(123456789), mpq_class(1), mpq_class(5)},
                                {mpq_class(0), mpq_class(-987654321), mpq_class(3)}};
    const wording::Block block{
        wording::SystemBlock{wording::systemGrid(system, solver::notationOfValues(system)),
                             {1},
                             wording::symbol("E₂ ← −E₂")}};
    const QImage beside = drawn(block, companion_window::OperationPlace::Beside);
    const QImage under = drawn(block, companion_window::OperationPlace::Under);
    QVERIFY(under.width() < beside.width());
    QVERIFY(under.height() > beside.height());

    const Rows besideRows = rowsWith(beside, under.width(), beside.width(), isOperation);
    QVERIFY(besideRows.bottom >= 0);
    QCOMPARE(rowsWith(beside, 0, under.width(), isOperation).bottom, -1);
    const Rows underRows = rowsWith(under, 0, under.width() / 4, isOperation);
    QVERIFY(underRows.bottom >= 0);
    QVERIFY(underRows.top > besideRows.bottom);
    QCOMPARE(rowsWith(under, 0, under.width(), isOperation).top, underRows.top);
}

// [A | B] with a stacked fraction in its middle row: both brackets and the bar run the whole
// height, the bar between the coefficients and the constants; the operation of the middle row
// stands to the right of the matrix, level with that row. A·X = B draws three matrices.
void TestTypesetBlock::matrixBracketsAndBarSpanItsRows() {
    const wording::Grid entries = entryGrid({{mpq_class(2), mpq_class(3), mpq_class(8)},
                                             {mpq_class(1, 2), mpq_class(-1), mpq_class(-1)},
                                             {mpq_class(4), mpq_class(5), mpq_class(6)}});
    std::vector<Formula> operations(3);
    operations[1] = wording::symbol("L₂ ← L₂ − L₁");
    const QImage augmented = drawn(wording::MatrixBlock{entries, 2, operations, {}, {}},
                                   companion_window::OperationPlace::Beside);
    const std::vector<int> strokes = fullHeightStrokes(augmented);
    QCOMPARE(strokes.size(), std::size_t{3});
    // The bar stands right of every coefficient's ink and left of every constant's.
    const Rows coefficients = rowsWith(augmented, strokes[0] + 4, strokes[1] - 1, isInk);
    const Rows constants = rowsWith(augmented, strokes[1] + 2, strokes[2] - 4, isInk);
    QVERIFY(coefficients.bottom >= 0 && constants.bottom >= 0);
    const Rows operation = rowsWith(augmented, 0, augmented.width(), isOperation);
    QVERIFY(operation.bottom >= 0);
    QCOMPARE(rowsWith(augmented, 0, strokes[2] + 2, isOperation).bottom, -1);
    QVERIFY2(
        operation.top > augmented.height() / 4 && operation.bottom < augmented.height() * 3 / 4,
        qPrintable(QStringLiteral("operation on rows %1-%2 of %3")
                       .arg(operation.top)
                       .arg(operation.bottom)
                       .arg(augmented.height())));

    std::vector<Formula> unknowns;
    std::vector<Formula> constantsColumn;
    for (std::size_t row = 0; row < 3; ++row) {
        unknowns.push_back(wording::unknown(row));
        constantsColumn.push_back(wording::number(mpq_class(static_cast<long>(row))));
    }
    const QImage product = drawn(wording::MatrixBlock{entries, {}, {}, unknowns, constantsColumn},
                                 companion_window::OperationPlace::Beside);
    QCOMPARE(fullHeightStrokes(product).size(), std::size_t{6});
}

// The equations added and, under a line as long as the system is wide, their sum; without the
// sum no stroke comes near that length.
void TestTypesetBlock::sumIsSetUnderALine() {
    const solver::Matrix rows{{mpq_class(1), mpq_class(1), mpq_class(10)},
                              {mpq_class(1), mpq_class(-1), mpq_class(2)},
                              {mpq_class(2), mpq_class(0), mpq_class(12)}};
    wording::SystemBlock sum{
        wording::systemGrid(rows, solver::notationOfValues(rows)), {}, {}, true};
    const QImage lined = drawn(sum, companion_window::OperationPlace::Beside);
    sum.sumBelow = false;
    const QImage unlined = drawn(sum, companion_window::OperationPlace::Beside);
    const int line = longestRun(lined).second;
    QVERIFY2(line > lined.width() * 3 / 4,
             qPrintable(QStringLiteral("line %1 of %2").arg(line).arg(lined.width())));
    QVERIFY(longestRun(unlined).second < line / 2);
}

QTEST_MAIN(TestTypesetBlock)
#include "typeset_block_test.moc"
