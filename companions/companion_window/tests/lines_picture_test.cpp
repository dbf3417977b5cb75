// The picture of two equations' lines drawn into images, at scale 1 and 2: each line in its
// colour through points of its own equation, the mark where the lines cut each other at the
// solution's point, the x axis through the origin; parallel and coincident lines, and no line for
// an equation with neither unknown. The positions are found from the picture's view alone, as
// the axes of a notebook read.
#include "companion_window/lines_picture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "solver/solve.h"
#include "test_support/rational_literal.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr QSizeF Box(480, 480 * companion_window::LinesPicture::Shape);

bool near(QRgb pixel, const QColor& colour, int tolerance) {
    const QColor shown(pixel);
    return std::abs(shown.red() - colour.red()) <= tolerance &&
           std::abs(shown.green() - colour.green()) <= tolerance &&
           std::abs(shown.blue() - colour.blue()) <= tolerance;
}

struct Drawing {
    QImage image;
    companion_window::PlaneView view;
    qreal em;

    QPointF at(double x, double y) const {
        return {(x - view.left) / (view.right - view.left) * Box.width(),
                (view.top - y) / (view.top - view.bottom) * Box.height()};
    }
    // Whether a pixel of about `colour` is within two pixels of `place`, in the box's units.
    bool shows(QPointF place, const QColor& colour, int tolerance = 50) const {
        const qreal scale = image.devicePixelRatio();
        const QPoint centre = (place * scale).toPoint();
        const int reach = static_cast<int>(std::ceil(2 * scale));
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint pixel = centre + QPoint(dx, dy);
                if (image.rect().contains(pixel) && near(image.pixel(pixel), colour, tolerance))
                    return true;
            }
        }
        return false;
    }
    // How far `place` is from the line a x + b y = c, in the box; infinitely far when it is no
    // line.
    qreal distance(QPointF place, const solver::Row& equation) const {
        const double a = equation[0].get_d();
        const double b = equation[1].get_d();
        const double c = equation[2].get_d();
        if (a == 0 && b == 0) return std::numeric_limits<qreal>::infinity();
        const QLineF line = std::abs(b) >= std::abs(a) ? QLineF(at(0, c / b), at(1, (c - a) / b))
                                                       : QLineF(at(c / a, 0), at((c - b) / a, 1));
        const QPointF along = line.p2() - line.p1();
        const QPointF off = place - line.p1();
        return std::abs(along.x() * off.y() - along.y() * off.x()) / line.length();
    }
    bool showsAnywhere(const QColor& colour, int tolerance) const {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (near(image.pixel(x, y), colour, tolerance)) return true;
            }
        }
        return false;
    }
};

Drawing drawn(const solver::Matrix& system, int scale) {
    const companion_window::LinesPicture picture(system, solver::solveSystem(system));
    QImage image((Box * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);  // the picture fills its box
    QPainter painter(&image);
    const QFont font = QApplication::font();
    picture.paint(painter, QRectF(QPointF(), Box), font);
    return {image, picture.view(), QFontMetricsF(font).height()};
}

// Points of a x + b y = c in the box, away from its ends, where its name may stand, and from
// `away`, where the point's label may stand over it.
std::vector<QPointF> pointsOf(const Drawing& drawing, const solver::Row& equation,
                              std::optional<QPointF> away) {
    const double a = equation[0].get_d();
    const double b = equation[1].get_d();
    const double c = equation[2].get_d();
    std::vector<QPointF> inside;
    const companion_window::PlaneView& view = drawing.view;
    for (int k = 0; k <= 200; ++k) {
        const double along = k / 200.0;
        const QPointF point =
            std::abs(b) >= std::abs(a)
                ? drawing.at(view.left + along * (view.right - view.left),
                             (c - a * (view.left + along * (view.right - view.left))) / b)
                : drawing.at((c - b * (view.bottom + along * (view.top - view.bottom))) / a,
                             view.bottom + along * (view.top - view.bottom));
        if (QRectF(QPointF(), Box).contains(point)) inside.push_back(point);
    }
    std::vector<QPointF> kept;
    const qreal clear = 4 * drawing.em;
    for (const QPointF& point : inside) {
        if (QLineF(point, inside.front()).length() < clear ||
            QLineF(point, inside.back()).length() < clear ||
            (away && QLineF(point, *away).length() < 1.5 * clear))
            continue;
        kept.push_back(point);
    }
    return kept;
}

}  // namespace

class TestLinesPicture : public QObject {
    Q_OBJECT

private slots:
    void linesPassThroughTheirPoints_data();
    void linesPassThroughTheirPoints();
    void nothingToDraw();
    void pointLabelMarksWhatIsRounded_data();
    void pointLabelMarksWhatIsRounded();
};

void TestLinesPicture::linesPassThroughTheirPoints_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("scale");
    struct Case {
        const char* name;
        Rows rows;
    };
    const Case cases[] = {
        {"cut at (2, 1)", {{"1", "1", "3"}, {"1", "-1", "1"}}},
        {"cut at (113/16, 5/32)", {{"1/2", "3", "4"}, {"1", "-2/5", "7"}}},
        {"cut far from the origin, at (80, 20)", {{"1", "1", "100"}, {"1", "-1", "60"}}},
        {"an upright and a level line", {{"2", "0", "3"}, {"0", "1", "-1"}}},
        {"parallel", {{"1", "1", "2"}, {"2", "2", "5"}}},
        {"coincident", {{"1", "1", "2"}, {"3", "3", "6"}}},
        {"the second 0 = 5", {{"1", "2", "4"}, {"0", "0", "5"}}},
        {"the first 0 = 0", {{"0", "0", "0"}, {"1", "-1", "1"}}},
        // equations missing an unknown: upright lines x = c and level ones y = c
        {"x = 3 and y = 2", {{"1", "0", "3"}, {"0", "1", "2"}}},
        {"-y = 4 and x = -2", {{"0", "-1", "4"}, {"1", "0", "-2"}}},
        {"parallel upright", {{"1", "0", "3"}, {"2", "0", "-1"}}},
        {"parallel level", {{"0", "1", "2"}, {"0", "3", "-3"}}},
        {"coincident upright", {{"1", "0", "3"}, {"2", "0", "6"}}},
        {"coincident level", {{"0", "1", "2"}, {"0", "3", "6"}}},
        {"x = 3 and 0 = 0", {{"1", "0", "3"}, {"0", "0", "0"}}},
        {"0 = 0 and 2y = 5", {{"0", "0", "0"}, {"0", "2", "5"}}},
    };
    for (const Case& row : cases) {
        for (const int scale : {1, 2})
            QTest::addRow("%s, scale %d", row.name, scale) << row.rows << scale;
    }
}

void TestLinesPicture::linesPassThroughTheirPoints() {
    QFETCH(Rows, rows);
    QFETCH(int, scale);
    const solver::Matrix system = matrix(rows);
    const solver::Solution solution = solver::solveSystem(system);
    const Drawing drawing = drawn(system, scale);
    const auto isLine = [](const solver::Row& equation) {
        return equation[0] != 0 || equation[1] != 0;
    };
    const bool coincide =
        solution.kind == solver::SolutionKind::Infinite && isLine(system[0]) && isLine(system[1]);

    std::optional<QPointF> point;
    if (solution.kind == solver::SolutionKind::Unique) {
        point = drawing.at(solution.values[0].get_d(), solution.values[1].get_d());
        QVERIFY(drawing.shows(*point, companion_window::PointColour, 10));
    } else {
        QVERIFY(!drawing.showsAnywhere(companion_window::PointColour, 10));
    }

    const QColor colours[] = {companion_window::FirstLineColour,
                              companion_window::SecondLineColour};
    for (std::size_t row = 0; row < 2; ++row) {
        if (system[row][0] == 0 && system[row][1] == 0) {
            QVERIFY(!drawing.showsAnywhere(colours[row], 30));
            continue;
        }
        const std::vector<QPointF> points = pointsOf(drawing, system[row], point);
        QVERIFY(points.size() > 5);
        int shown = 0;
        for (const QPointF& place : points) {
            // The second of coincident lines is dashed over the first.
            if (drawing.shows(place, colours[row]) ||
                (coincide && drawing.shows(place, colours[1 - row])))
                ++shown;
        }
        QCOMPARE(shown, static_cast<int>(points.size()));
    }
    if (coincide) {
        int dashes = 0;
        const std::vector<QPointF> points = pointsOf(drawing, system[1], point);
        for (const QPointF& place : points) dashes += drawing.shows(place, colours[1]) ? 1 : 0;
        QVERIFY(dashes > static_cast<int>(points.size()) / 4);
    }

    // The x axis through the origin, where no line crosses it.
    const QColor axis(0x42, 0x42, 0x42);
    int tried = 0;
    for (int k = 1; k < 40; ++k) {
        const companion_window::PlaneView& view = drawing.view;
        const QPointF place = drawing.at(view.left + (view.right - view.left) * k / 40, 0);
        if (place.x() > Box.width() - 2 * drawing.em) break;
        bool crossed = false;
        for (std::size_t row = 0; row < 2; ++row)
            crossed = crossed || drawing.distance(place, system[row]) < drawing.em;
        if (crossed) continue;
        ++tried;
        QVERIFY2(drawing.shows(place, axis, 30), qPrintable(QString::number(k)));
    }
    QVERIFY(tried > 10);
}

// Neither equation a line, or a point farther than a drawing can reach: nothing to draw.
void TestLinesPicture::nothingToDraw() {
    const std::string far = "1" + std::string(400, '0');
    for (const Rows& rows :
         {Rows{{"0", "0", "0"}, {"0", "0", "3"}}, Rows{{"1", "0", far}, {"0", "1", "1"}}}) {
        const solver::Matrix system = matrix(rows);
        QVERIFY(!companion_window::LinesPicture(system, solver::solveSystem(system)).drawable());
    }
}

void TestLinesPicture::pointLabelMarksWhatIsRounded_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("label");
    // The room left is the width of `label`: any label before it in the order is wider.
    QTest::newRow("whole numbers") << "2"
                                   << "-1"
                                   << "(2, −1)";
    QTest::newRow("fractions") << "113/16"
                               << "5/32"
                               << "(113/16, 5/32)";
    QTest::newRow("exact decimals") << "1234567/10000"
                                    << "-1/8"
                                    << "(123,4567; −0,125)";
    QTest::newRow("x rounded, y exact") << "1234567/999999"
                                        << "1/2"
                                        << "≈ (1,234568; 0,5)";
    QTest::newRow("x exact, y rounded") << "-1/2"
                                        << "1000000/999999"
                                        << "≈ (−0,5; 1,000001)";
    QTest::newRow("in a few figures") << "12345678901/7"
                                      << "1/7000001"
                                      << "≈ (1,76·10⁹; 1,43·10⁻⁷)";
}

// The label says "≈" where a coordinate shown is rounded, and only there.
void TestLinesPicture::pointLabelMarksWhatIsRounded() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, label);
    const QFontMetricsF metrics(QApplication::font());
    const QString shown =
        companion_window::pointLabel(rational(x.toStdString()), rational(y.toStdString()), metrics,
                                     metrics.horizontalAdvance(label));
    QCOMPARE(shown, label);
}

QTEST_MAIN(TestLinesPicture)
#include "lines_picture_test.moc"
