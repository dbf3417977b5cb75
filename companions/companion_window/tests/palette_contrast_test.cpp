// The colours the companions choose themselves, measured with the WCAG 2 formula on the painted
// window, on a light, a dark and a high-contrast palette: the changed equation, its bar and its
// operation, the lines' picture, a refused field and its reason, and the focus mark of every part
// the keyboard reaches. Text needs 4.5:1, a mark 3:1. Run with QUIZMARA_DESKTOP_BASE set to the
// base colour a desktop's palette has, it measures that palette alone, as the desktop gave it.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>
#include <functional>
#include <map>

#include "companion_window/contrast.h"
#include "companion_window/lines_picture.h"
#include "companion_window/system_window.h"
#include "companion_window/typeset_block.h"
#include "companion_window_fixture.h"

namespace {

using companion_window::contrastRatio;
using companion_window::MarkContrast;
using companion_window::TextContrast;

QPalette paletteOf(const QColor& window, const QColor& base, const QColor& text,
                   const QColor& highlight, const QColor& highlighted) {
    QPalette palette(text, window, window.lighter(130), window.darker(130), window.darker(115),
                     text, text, base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlighted);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::PlaceholderText, text);
    return palette;
}

// The palettes, by name; an empty one stands for the desktop's own.
std::map<QString, QPalette> palettes() {
    return {
        {"light", QApplication::style()->standardPalette()},
        // As a GTK desktop's dark theme sets it.
        {"dark", paletteOf(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d),
                           QColor(0xee, 0xee, 0xec), QColor(0x15, 0x53, 0x9e), Qt::white)},
        {"high contrast", paletteOf(Qt::black, Qt::black, Qt::white, Qt::yellow, Qt::black)},
    };
}

void addPaletteRows() {
    QTest::addColumn<QString>("palette");
    if (qEnvironmentVariableIsSet("QUIZMARA_DESKTOP_BASE")) {
        QTest::newRow("desktop") << QString();
        return;
    }
    for (const auto& [name, palette] : palettes()) QTest::newRow(qPrintable(name)) << name;
}

// Sets the palette of a row; the desktop's must be the one the desktop was told to give.
bool usePalette(const QString& name) {
    if (name.isEmpty()) {
        const QColor expected(qEnvironmentVariable("QUIZMARA_DESKTOP_BASE"));
        return QApplication::palette().color(QPalette::Base) == expected;
    }
    QApplication::setPalette(palettes().at(name));
    return true;
}

struct Shot {
    QImage image;
    const QWidget* window;

    QColor at(QPoint point) const { return image.pixelColor(point * image.devicePixelRatio()); }
    // `global`'s rectangle in the window's coordinates.
    QRect local(const QRect& global) const {
        return {window->mapFromGlobal(global.topLeft()), global.size()};
    }
    // The contrast with `against` of the pixel in `area` that contrasts most with it: the core
    // of a text's glyphs, or of a line.
    double strongest(const QRect& area, const QColor& against) const {
        double most = 1;
        forEach(area, [&](QPoint, const QColor& pixel) {
            most = std::max(most, contrastRatio(pixel, against));
        });
        return most;
    }
    // Pixels of `colour`, or as near it as an antialiased edge is.
    int count(const QRect& area, const QColor& colour) const {
        constexpr int Near = 12;
        int found = 0;
        forEach(area, [&](QPoint, const QColor& pixel) {
            found += std::abs(pixel.red() - colour.red()) <= Near &&
                             std::abs(pixel.green() - colour.green()) <= Near &&
                             std::abs(pixel.blue() - colour.blue()) <= Near
                         ? 1
                         : 0;
        });
        return found;
    }
    // The bounds of the pixels of `colour` in `area`.
    QRect bounds(const QRect& area, const QColor& colour) const {
        QRect found;
        forEach(area, [&](QPoint point, const QColor& pixel) {
            if (pixel == colour) found |= QRect(point, QSize(1, 1));
        });
        return found;
    }
    void forEach(const QRect& area, const std::function<void(QPoint, const QColor&)>& visit) const {
        const QRect inside = area.intersected(window->rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) visit({x, y}, at({x, y}));
    }
};

Shot shoot(QWidget& window) {
    QCoreApplication::processEvents();
    return {window.grab().toImage(), &window};
}

QList<QLineEdit*> fieldsOf(const QWidget& window) {
    QList<QLineEdit*> fields;
    for (const char* name : {"Equation1X", "Equation1Y", "Equation1Constant", "Equation2X",
                             "Equation2Y", "Equation2Constant"})
        fields << window.findChild<QLineEdit*>(name);
    return fields;
}

void solve(QWidget& window, const QStringList& texts) {
    const QList<QLineEdit*> fields = fieldsOf(window);
    for (qsizetype i = 0; i < fields.size(); ++i) fields[i]->setText(texts.value(i));
    QTest::keyClick(fields.back(), Qt::Key_Return);
}

// Scrolls the window's page to bring `item` to the top of its sight.
// Scrolls the page until `item` stands whole in its view, at its top where the page reaches that
// far; false if it never does. The page may still be laying the steps out, and with them how far
// it scrolls, when this is first asked.
bool bringToTop(const QWidget& window, QAccessibleInterface* item) {
    auto* page = window.findChild<QScrollArea*>("Page");
    QScrollBar* down = page->verticalScrollBar();
    return QTest::qWaitFor([&] {
        const QRect sight(page->viewport()->mapToGlobal(QPoint(0, 0)), page->viewport()->size());
        if (sight.contains(item->rect())) return true;
        down->setValue(down->value() + item->rect().top() - sight.top());
        return false;
    });
}

// A system whose elimination halves an equation and whose lines cut at (1, 2).
const QStringList Bivalo{"2", "1", "4", "1", "-1", "-1"};

}  // namespace

class TestPaletteContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_original = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_original); }
    void changedEquationMeetsTheRatios_data() { addPaletteRows(); }
    void changedEquationMeetsTheRatios();
    void linesPictureMeetsTheRatios_data() { addPaletteRows(); }
    void linesPictureMeetsTheRatios();
    void refusedFieldMeetsTheRatios_data() { addPaletteRows(); }
    void refusedFieldMeetsTheRatios();
    void focusMarkMeetsTheRatio_data();
    void focusMarkMeetsTheRatio();

private:
    QPalette m_original;
};

// The highlight behind the changed equation, its text, the bar at its left and the operation
// beside it.
void TestPaletteContrast::changedEquationMeetsTheRatios() {
    QFETCH(QString, palette);
    QVERIFY(usePalette(palette));
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    solve(window, Bivalo);
    QAccessibleInterface* block = nullptr;
    for (QAccessibleInterface* item : companion_window_fixture::stepItems(window)) {
        if (!block && item->role() == QAccessible::Equation &&
            item->text(QAccessible::Name).contains(QStringLiteral("recebe")))
            block = item;
    }
    QVERIFY(block);
    QVERIFY(bringToTop(window, block));
    const Shot shot = shoot(window);
    const QRect area = shot.local(block->rect());
    const companion_window::ChangeColours colours =
        companion_window::changeColours(window.findChild<QWidget*>("StepsView")->palette());

    const QRect highlight = shot.bounds(area, colours.highlight);
    QVERIFY2(highlight.width() > 20 && highlight.height() > 5, "no highlight painted");
    // Over the highlight's left end.
    const QRect bar = shot.bounds(highlight.adjusted(-8, 0, 0, 0), colours.bar);
    QVERIFY2(bar.width() >= 2 && bar.height() >= highlight.height() - 1, "no bar painted");
    const int middle = highlight.center().y();
    const QColor page = shot.at({bar.left() - 1, middle});
    QCOMPARE(page, window.findChild<QWidget*>("StepsView")->palette().color(QPalette::Base));
    QVERIFY(contrastRatio(colours.bar, page) >= MarkContrast);
    QVERIFY(contrastRatio(colours.bar, shot.at({bar.right() + 1, middle})) >= MarkContrast);

    const QRect text(bar.right() + 1, highlight.top(), highlight.right() - bar.right(),
                     highlight.height());
    QVERIFY(shot.strongest(text, colours.highlight) >= TextContrast);
    const QRect operation(highlight.right() + 1, highlight.top(), area.right() - highlight.right(),
                          highlight.height());
    const double operationContrast = shot.strongest(operation, page);
    QVERIFY2(operationContrast >= TextContrast, qPrintable(QString::number(operationContrast)));
}

// The picture is drawn on the page's own base, a dark one on a dark page, and each of its
// colours shows on it.
void TestPaletteContrast::linesPictureMeetsTheRatios() {
    QFETCH(QString, palette);
    QVERIFY(usePalette(palette));
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    solve(window, Bivalo);
    QAccessibleInterface* picture = companion_window_fixture::stepItems(window).back();
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(bringToTop(window, picture));
    const Shot shot = shoot(window);
    const QRect area = shot.local(picture->rect());
    const QPalette colourPalette = window.findChild<QWidget*>("StepsView")->palette();
    const QColor paper = shot.at(area.topLeft() + QPoint(3, 3));
    QCOMPARE(paper, colourPalette.color(QPalette::Base));

    const companion_window::PictureColours colours =
        companion_window::pictureColours(colourPalette);
    const std::pair<QColor, double> shown[] = {
        {colours.lines[0], TextContrast}, {colours.lines[1], TextContrast},
        {colours.point, TextContrast},    {colours.axis, TextContrast},
        {colours.guide, MarkContrast},    {colours.border, MarkContrast}};
    for (const auto& [colour, ratio] : shown) {
        QVERIFY2(shot.count(area, colour) >= 10, qPrintable(colour.name() + " is not painted"));
        QVERIFY2(contrastRatio(colour, paper) >= ratio, qPrintable(colour.name()));
    }
}

// A refused field: the student's text on its tint, its border against the page and the tint,
// the focus mark around it, and the reason under the fields.
void TestPaletteContrast::refusedFieldMeetsTheRatios() {
    QFETCH(QString, palette);
    QVERIFY(usePalette(palette));
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList texts = Bivalo;
    texts[1] = QStringLiteral("abc");
    solve(window, texts);
    QLineEdit* refused = fieldsOf(window)[1];
    QTRY_VERIFY(refused->hasFocus());
    QVERIFY(refused->property("invalid").toBool());
    refused->deselect();
    const QRect field(refused->mapTo(&window, QPoint(0, 0)), refused->size());
    const int middle = field.center().y();

    // The focus mark, two pixels wide, a pixel of page away from the border.
    const Shot focused = shoot(window);
    const QColor page = focused.at({field.left() - 1, middle});
    QCOMPARE(focused.at({field.left() - 4, middle}), page);
    for (const QPoint mark : {QPoint(field.left() - 3, middle), QPoint(field.left() - 2, middle),
                              QPoint(field.center().x(), field.top() - 2)})
        QVERIFY(contrastRatio(focused.at(mark), page) >= MarkContrast);

    // Without the text cursor, which is drawn in a colour of its own.
    fieldsOf(window).front()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!refused->hasFocus());
    const Shot shot = shoot(window);
    const QColor border = shot.at({field.left(), middle});
    QCOMPARE(shot.at({field.left() + 1, middle}), border);
    const QColor tint = shot.at({field.left() + 3, middle});
    QVERIFY(contrastRatio(border, page) >= MarkContrast);
    QVERIFY(contrastRatio(border, tint) >= MarkContrast);
    QVERIFY(shot.strongest(field.adjusted(3, 3, -3, -3), tint) >= TextContrast);

    const QWidget* reason = window.findChild<QWidget*>("ErrorLabel");
    QVERIFY(reason->isVisible());
    const QRect said(reason->mapTo(&window, QPoint(0, 0)), reason->size());
    QVERIFY(shot.strongest(said, shot.at(said.topLeft())) >= TextContrast);
}

void TestPaletteContrast::focusMarkMeetsTheRatio_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("part");
    const QStringList names = qEnvironmentVariableIsSet("QUIZMARA_DESKTOP_BASE")
                                  ? QStringList{QString()}
                                  : QStringList{"light", "dark", "high contrast"};
    for (const QString& name : names) {
        for (const char* part : {"answer", "step", "picture", "field"}) {
            const QString row = (name.isEmpty() ? QStringLiteral("desktop") : name) + ", " + part;
            QTest::newRow(qPrintable(row)) << name << QString::fromLatin1(part);
        }
    }
}

// Where the mark is drawn, each pixel differs by 3:1 at least from what is there without it, the
// page around the part; the mark is two pixels wide on every side.
void TestPaletteContrast::focusMarkMeetsTheRatio() {
    QFETCH(QString, palette);
    QFETCH(QString, part);
    QVERIFY(usePalette(palette));
    companion_window::SystemWindow window(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    solve(window, Bivalo);
    QWidget* focused = nullptr;
    QRect mark;
    if (part == QLatin1String("answer")) {
        focused = window.findChild<QWidget*>("AnswerText");
        focused->setFocus(Qt::TabFocusReason);
        mark = QRect(focused->mapTo(&window, QPoint(0, 0)), focused->size());
    } else if (part == QLatin1String("field")) {
        QTest::keyClick(&window, Qt::Key_F2);  // the fields, folded once solved
        focused = fieldsOf(window)[2];
        focused->setFocus(Qt::TabFocusReason);
        mark = QRect(focused->mapTo(&window, QPoint(0, 0)), focused->size()).adjusted(-3, -3, 3, 3);
    } else {
        focused = window.findChild<QWidget*>("StepsView");
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, part == QLatin1String("picture") ? Qt::Key_End : Qt::Key_Home);
        QAccessibleInterface* item = part == QLatin1String("picture")
                                         ? companion_window_fixture::stepItems(window).back()
                                         : companion_window_fixture::stepItems(window).front();
        QCoreApplication::processEvents();
        mark = Shot{{}, &window}.local(item->rect()).adjusted(-2, -2, 2, 2);
    }
    QTRY_VERIFY(focused->hasFocus());
    const Shot with = shoot(window);
    window.findChild<QPushButton*>("SolveButton")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!focused->hasFocus());
    const Shot without = shoot(window);

    const QColor around = without.at(mark.topLeft());
    int measured = 0;
    QString faint;
    for (const QRect& side : {QRect(mark.left(), mark.top(), mark.width(), 2),
                              QRect(mark.left(), mark.bottom() - 1, mark.width(), 2),
                              QRect(mark.left(), mark.top(), 2, mark.height()),
                              QRect(mark.right() - 1, mark.top(), 2, mark.height())}) {
        with.forEach(side, [&](QPoint point, const QColor& pixel) {
            // Where a glyph reaches under the mark, what is around it is the page.
            if (without.at(point) != around) return;
            ++measured;
            if (faint.isEmpty() && contrastRatio(pixel, around) < MarkContrast)
                faint = QStringLiteral("%1 at (%2, %3) on %4")
                            .arg(pixel.name())
                            .arg(point.x())
                            .arg(point.y())
                            .arg(around.name());
        });
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint));
    QVERIFY(measured > mark.width() + mark.height());
}

QTEST_MAIN(TestPaletteContrast)
#include "palette_contrast_test.moc"
