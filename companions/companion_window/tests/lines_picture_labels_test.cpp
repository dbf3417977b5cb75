// The labels of the lines' picture, on the boxes its painting reports: each inside the picture,
// over no axis, number of the grid, arrow, line or other label; each line named by its equation.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <array>
#include <vector>

#include "companion_window/lines_picture.h"
#include "solver/solve.h"

namespace {

using Rows = std::vector<std::array<const char*, 3>>;

// Whether any part of the segment lies in the rectangle or meets its border. An end inside settles
// it at once; a segment passing right through has both ends outside, so the four edges are tried
// too. From (0, 5) to (20, 5), a rectangle spanning 8 to 12 across and 0 to 10 down is caught by
// its left and right edges.
bool crosses(const QLineF& segment, const QRectF& rect) {
    if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
    const std::array<QLineF, 4> edges{
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    for (const QLineF& edge : edges) {
        // Bounded means that the two segments themselves meet; an unbounded intersection lies only
        // on their extensions and doesn't count.
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

}  // namespace

class TestLinesPictureLabels : public QObject {
    Q_OBJECT

private slots:
    void labelsCoverNothing_data();
    void labelsCoverNothing();
};

void TestLinesPictureLabels::labelsCoverNothing_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("pointLabel");
    QTest::addColumn<int>("width");
    // Each row is a, b, c of a x + b y = c. In the first case adding the equations gives 54x =
    // 128, so x = 64/27, and subtracting gives 162y = -90, so y = -5/9. An empty point means that
    // the lines have no single common point to label.
    const struct {
        const char* name;
        Rows rows;
        const char* point;
    } cases[] = {
        {"(64/27, −5/9), once over the axis's numbers",
         {{"27", "81", "19"}, {"27", "-81", "109"}},
         "(64/27, −5/9)"},
        {"short decimals beside the fractions",
         {{"2", "0", "1"}, {"0", "4", "3"}},
         "(1/2, 3/4) = (0,5; 0,75)"},
        {"a line along the x-axis's arrow",
         {{"0", "5", "1"}, {"1", "1", "7"}},
         "(34/5, 1/5) = (6,8; 0,2)"},
        {"parallel", {{"1", "1", "2"}, {"2", "2", "5"}}, ""},
        {"coincident", {{"1", "1", "2"}, {"3", "3", "6"}}, ""},
    };
    for (const auto& each : cases) {
        // Of these widths only 320 is below 480, where the label may drop its decimals.
        for (const int width : {480, 320, 960})
            QTest::addRow("%s, %d wide", each.name, width)
                << each.rows << QString::fromUtf8(each.point) << width;
    }
}

void TestLinesPictureLabels::labelsCoverNothing() {
    QFETCH(Rows, rows);
    QFETCH(QString, pointLabel);
    QFETCH(int, width);
    solver::Matrix system(2, solver::Row(3));
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            system[i][j] = mpq_class(rows[i][j]);
        }
    }
    const companion_window::LinesPicture picture(system, solver::solveSystem(system));
    const QRectF box(0, 0, width, width * companion_window::LinesPicture::Shape);
    // No pixel is read back; the checks use only the rectangles, lines and texts that paint
    // reports.
    QImage image(box.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    const companion_window::PictureParts parts = picture.paint(painter, box, QApplication::font());

    // Without this, a picture that reported no labels would pass the loop below unchecked.
    QVERIFY(!parts.labels.empty());
    // Texts and rectangles are paired by index below, so both lists need the same length.
    QCOMPARE(parts.labelTexts.size(), static_cast<qsizetype>(parts.labels.size()));
    // In a narrow picture the decimals beside the fractions give way where the font leaves them
    // no room, as a wider drawing of the same font does (Windows's).
    const QString fractions = pointLabel.section(QStringLiteral(" = "), 0, 0);
    // For "(1/2, 3/4) = (0,5; 0,75)" the shorter form is "(1/2, 3/4)"; a label without " = " is
    // its own shorter form.
    if (!pointLabel.isEmpty()) {
        QVERIFY2(parts.labelTexts.contains(pointLabel) ||
                     (width < 480 && parts.labelTexts.contains(fractions)),
                 qPrintable(parts.labelTexts.join(QStringLiteral(" | "))));
    }
    // The first equation's name stands either before its text, in exactly one label, or alone.
    QVERIFY(parts.labelTexts.filter(QStringLiteral("E₁: ")).size() == 1 ||
            parts.labelTexts.contains(QStringLiteral("E₁")));
    for (std::size_t i = 0; i < parts.labels.size(); ++i) {
        const QRectF& label = parts.labels[i];
        const QByteArray text = parts.labelTexts[static_cast<qsizetype>(i)].toUtf8();
        QVERIFY2(box.contains(label), text.constData());
        // Rectangles that merely share an edge don't intersect, so a label may touch a number.
        for (const QRectF& number : parts.numbers)
            QVERIFY2(!number.intersects(label), text.constData());
        for (const QLineF& line : parts.lines) QVERIFY2(!crosses(line, label), text.constData());
        // Starting after i tests each pair once and never a label against itself.
        for (std::size_t j = i + 1; j < parts.labels.size(); ++j)
            QVERIFY2(!parts.labels[j].intersects(label), text.constData());
    }
}

// Creates the QApplication that the font and the text drawing need.
QTEST_MAIN(TestLinesPictureLabels)
#include "lines_picture_labels_test.moc"
