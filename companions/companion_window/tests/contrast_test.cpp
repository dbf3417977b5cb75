// The WCAG 2 contrast and the colours moved to reach one, against figures worked by hand from
// the formula.
#include "companion_window/contrast.h"

#include <QtTest>

namespace {

using companion_window::contrastRatio;
using companion_window::withContrast;

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratioFollowsTheFormula_data();
    void ratioFollowsTheFormula();
    void colourMovesJustEnough_data();
    void colourMovesJustEnough();
    void everyBackgroundIsMet();
};

void TestContrast::ratioFollowsTheFormula_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, either way round")
        << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself")
        << QColor(0x12, 0x60, 0x8a) << QColor(0x12, 0x60, 0x8a) << 1.0;
    // Luminance of #777777: ((0x77/255 + 0.055)/1.055)^2.4 = 0.18447.
    QTest::newRow("mid grey on white, just under 4.5")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.4781;
    // Luminance of pure red: 0.2126.
    QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.252;
    // The pale yellow once behind a changed equation, under a dark palette's near-white text.
    QTest::newRow("pale yellow under near white")
        << QColor(0xff, 0xf1, 0xc1) << QColor(0xee, 0xee, 0xec) << 1.0292;
}

void TestContrast::ratioFollowsTheFormula() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.002,
             qPrintable(QString::number(contrastRatio(first, second), 'f', 4)));
}

void TestContrast::colourMovesJustEnough_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("darker");  // which way it must move, if at all
    QTest::addColumn<bool>("kept");
    const QColor teal(0x00, 0x5f, 0x73);
    QTest::newRow("already enough, kept") << teal << QColor(Qt::white) << 4.5 << true << true;
    QTest::newRow("teal on a dark page, lightened")
        << teal << QColor(0x2a, 0x2a, 0x2a) << 4.5 << false << false;
    QTest::newRow("teal on black, lightened") << teal << QColor(Qt::black) << 4.5 << false << false;
    QTest::newRow("pale yellow under white text, darkened")
        << QColor(0xff, 0xf1, 0xc1) << QColor(0xfa, 0xfa, 0xfa) << 4.5 << true << false;
    QTest::newRow("grey mark on white, darkened")
        << QColor(0x9e, 0x9e, 0x9e) << QColor(Qt::white) << 3.0 << true << false;
    QTest::newRow("more than any colour reaches: black")
        << QColor(0x80, 0x80, 0x80) << QColor(0x76, 0x76, 0x76) << 21.0 << true << false;
}

// The colour reaches the ratio, and a step less of black or white would not: it is moved as
// little as it can be, and keeps its alpha.
void TestContrast::colourMovesJustEnough() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(bool, darker);
    QFETCH(bool, kept);
    colour.setAlpha(200);
    const QColor moved = withContrast(colour, {background}, ratio);
    QCOMPARE(moved.alpha(), 200);
    if (kept) {
        QCOMPARE(moved, colour);
        return;
    }
    const double reachable =
        contrastRatio(darker ? QColor(Qt::black) : QColor(Qt::white), background);
    QVERIFY(contrastRatio(moved, background) >= std::min(ratio, reachable));
    QCOMPARE(
        companion_window::relativeLuminance(moved) < companion_window::relativeLuminance(colour),
        darker);
    if (ratio > reachable) {
        QCOMPARE(moved.rgb(), darker ? QColor(Qt::black).rgb() : QColor(Qt::white).rgb());
        return;
    }
    const QColor extreme = darker ? QColor(Qt::black) : QColor(Qt::white);
    const auto share = [&](const QColor& mix) {
        return std::abs(mix.redF() - colour.redF()) + std::abs(mix.greenF() - colour.greenF()) +
               std::abs(mix.blueF() - colour.blueF());
    };
    const double used = share(moved) / share(extreme);
    const QColor less = companion_window::mixed(colour, extreme, used - 0.02);
    QVERIFY(contrastRatio(less, background) < ratio);
}

// A mark between two colours, such as a bar between a highlight and the page, is seen against
// both.
void TestContrast::everyBackgroundIsMet() {
    const QColor highlight(0x5f, 0x50, 0x21);
    const QColor page(0x2a, 0x2a, 0x2a);
    const QColor bar = withContrast(QColor(0xff, 0xc1, 0x07), {highlight, page}, 3.0);
    QVERIFY(contrastRatio(bar, highlight) >= 3.0);
    QVERIFY(contrastRatio(bar, page) >= 3.0);
    const QColor dim = withContrast(QColor(0x40, 0x40, 0x40), {highlight, page}, 3.0);
    QVERIFY(contrastRatio(dim, highlight) >= 3.0);
    QVERIFY(contrastRatio(dim, page) >= 3.0);
}

QTEST_APPLESS_MAIN(TestContrast)
#include "contrast_test.moc"
