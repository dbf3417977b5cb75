// Bivalo's and Trivalo's window on a real desktop with a window manager: with every field at
// 30, 300 and 3,000 digits, Enter solves and the window, frame included, stays where it was and
// inside the screen's available area. Logs how long the answer took from the key press. The
// window is one page in one scroll area, whose steps take the whole window as it scrolls down to
// them. In a large font the window stays inside the screen too, and its parts scroll. Once solved,
// the method chooser is whole in sight beside the buttons.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "companion_window/system_window.h"
#include "companion_window_fixture.h"
#include "long_digits.h"

using namespace companion_window_fixture;

namespace {

// A system of one-digit coefficients with one solution, typed and solved by Enter.
void solveSmallSystem(const QWidget& window, int unknowns) {
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::number(i % (unknowns + 2) == 0 ? 2 : 1 + i % 3));
    QTest::keyClick(fields.back(), Qt::Key_Return);
}

}  // namespace

class TestSystemWindowFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void staysInsideTheScreen_data();
    void staysInsideTheScreen();
    void oneScrollAreaGivesTheStepsTheWindow_data();
    void oneScrollAreaGivesTheStepsTheWindow();
    void largeFontScrollsInsideTheScreen();
    void methodChooserInSightOnceSolved_data();
    void methodChooserInSightOnceSolved();
};

// The first solve after start also loads the fonts of the steps; it is logged on its own, and
// the rows below measure a window of a program already running.
void TestSystemWindowFit::initTestCase() {
    companion_window::SystemWindow window(3);
    QVERIFY(shownExposed(window));
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::number(i % 5 == 0 ? 2 : 1));
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(fields.back(), Qt::Key_Return);
    QCoreApplication::processEvents();
    qInfo("first solve after start, trivalo, 1 digit: answered in %.1f ms after Enter",
          static_cast<double>(clock.nsecsElapsed()) / 1e6);
}

void TestSystemWindowFit::staysInsideTheScreen_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("parametric");  // each field "dddk + ddd", the system discussed
    // Systems a student types are timed over several presses, for a median the machine's
    // other work moves little.
    struct Size {
        int length;
        int presses;
    };
    for (const int unknowns : {2, 3}) {
        const char* program = unknowns == 2 ? "bivalo" : "trivalo";
        for (const Size size : {Size{30, 9}, Size{300, 1}, Size{3000, 1}}) {
            QTest::addRow("%s, %d digits", program, size.length)
                << unknowns << size.length << size.presses << false;
        }
        for (const Size size : {Size{30, 9}, Size{3000, 1}}) {
            QTest::addRow("%s, %d digits with the parameter", program, size.length)
                << unknowns << size.length << size.presses << true;
        }
    }
}

void TestSystemWindowFit::staysInsideTheScreen() {
    QFETCH(int, unknowns);
    QFETCH(int, length);
    QFETCH(int, presses);
    QFETCH(bool, parametric);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(placedByTheWindowManager(window));
    const QRect available = window.screen()->availableGeometry();
    const QRect before = window.frameGeometry();
    QVERIFY2(available.contains(before), "the window opens outside the screen");

    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto seed = static_cast<std::uint32_t>(i);
        fields[i]->setText(parametric ? digits(length / 2, seed) + QStringLiteral("k + ") +
                                            digits(length - length / 2, seed + 100)
                                      : digits(length, seed));
    }
    fields.back()->setFocus();
    window.repaint();        // the fields drawn with their texts, as they are while a student types
    QList<double> answered;  // ms from Enter to the answer and its steps painted
    for (int press = 0; press < presses; ++press) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(fields.back(), Qt::Key_Return);
        QCoreApplication::processEvents();  // layout and paint of the answer
        answered << static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // What the press left for later, the old steps' widgets among them, done before the
        // next press is timed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QString times;
    for (const double time : answered) times += QString::number(time, 'f', 1) + u' ';
    std::sort(answered.begin(), answered.end());

    const QString answer = answerOf(window);
    const QString error = window.findChild<QLabel*>("ErrorLabel")->text();
    QVERIFY2(!answer.isEmpty() || !error.isEmpty(), "Enter gave neither an answer nor a refusal");
    if (length == 30) QVERIFY(!answer.isEmpty());
    if (parametric && length == 30) QVERIFY(answer.startsWith(QStringLiteral("SPD para ")));
    qInfo(
        "%s at scale %s: answered in %.1f ms after Enter, the median of %s(ms); frame %dx%d "
        "at %d,%d on %dx%d",
        QTest::currentDataTag(), qgetenv("QT_SCALE_FACTOR").constData(),
        answered[answered.size() / 2], qPrintable(times), window.frameGeometry().width(),
        window.frameGeometry().height(), window.frameGeometry().x(), window.frameGeometry().y(),
        available.width(), available.height());
    QCOMPARE(window.frameGeometry(), before);
    QVERIFY(available.contains(window.frameGeometry()));
}

void TestSystemWindowFit::oneScrollAreaGivesTheStepsTheWindow_data() {
    QTest::addColumn<int>("unknowns");
    QTest::newRow("bivalo") << 2;
    QTest::newRow("trivalo") << 3;
}

// However large the scale, nothing scrolls inside something that scrolls: the page is the one
// scroll area in sight, and scrolled down to the steps it shows nothing but them.
void TestSystemWindowFit::oneScrollAreaGivesTheStepsTheWindow() {
    QFETCH(int, unknowns);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(placedByTheWindowManager(window));
    solveSmallSystem(window, unknowns);
    QVERIFY(!answerOf(window).isEmpty());
    const auto* page = window.findChild<QScrollArea*>("Page");
    const auto* steps = window.findChild<QWidget*>("StepsView");
    // Once the page has laid out the steps of the answer.
    QTRY_VERIFY(steps->height() > page->viewport()->height());

    QStringList scrolling;
    for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
        if (area->isVisible()) scrolling << area->objectName();
    }
    QCOMPARE(scrolling, QStringList{QStringLiteral("Page")});

    page->verticalScrollBar()->setValue(steps->mapTo(page->widget(), QPoint(0, 0)).y());
    const auto stepsInSight = [steps, &window] {
        const QRect stepsShown(steps->mapToGlobal(QPoint(0, 0)), steps->size());
        return stepsShown.intersected(sightOf(window)).height();
    };
    QTRY_COMPARE(stepsInSight(), sightOf(window).height());
    const QRect sight = sightOf(window);
    qInfo("%s at scale %s: the steps take %d of %d px of the window's height",
          QTest::currentDataTag(), qgetenv("QT_SCALE_FACTOR").constData(), sight.height(),
          window.height());
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

// A student's desktop font three times the usual, as a student who sees poorly may set it: the
// equations are then wider than the screen, and the window, still inside it, scrolls its parts,
// bringing each field into sight as Tab reaches it.
void TestSystemWindowFit::largeFontScrollsInsideTheScreen() {
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 3);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    companion_window::SystemWindow window(3);
    QVERIFY(placedByTheWindowManager(window));
    const QRect available = window.screen()->availableGeometry();
    QVERIFY(available.contains(window.frameGeometry()));

    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    QVERIFY(fields.size() == 12);
    // The large font's layout may come a little after the frame on a slow or loaded machine.
    QTRY_VERIFY2(fields.back()->mapTo(&window, QPoint()).x() > window.width(),
                 "the equations fit; the font is not large enough to show anything");
    const auto inSight = [&window](const QWidget* part) {
        return window.rect().contains(QRect(part->mapTo(&window, QPoint()), part->size()));
    };
    // The focus comes to the first field anew, though it may have had it since the window
    // showed, before its parts were laid out.
    fields.back()->setFocus();
    fields.front()->setFocus();
    // In sight once the window has laid out what the focus moved, which a slow machine does late.
    for (const QLineEdit* field : fields) {
        QCOMPARE(QApplication::focusWidget(), field);
        QTRY_VERIFY2(inSight(field), qPrintable(field->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The focus Enter gives a field that does not read, at the far end from the one pressed.
    fields.back()->setText(QStringLiteral("x"));
    fields.front()->setFocus();
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fields.back());
    QTRY_VERIFY(inSight(fields.back()));
    QVERIFY(available.contains(window.frameGeometry()));
}

void TestSystemWindowFit::methodChooserInSightOnceSolved_data() {
    oneScrollAreaGivesTheStepsTheWindow_data();
}

// The form folded, a teacher changes the method on the board without scrolling: the chooser is
// whole in sight, as wide as its longest method's name, and the page needs no scrolling sideways.
void TestSystemWindowFit::methodChooserInSightOnceSolved() {
    QFETCH(int, unknowns);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(placedByTheWindowManager(window));
    solveSmallSystem(window, unknowns);
    QVERIFY(!answerOf(window).isEmpty());
    const auto* chooser = window.findChild<QComboBox*>("MethodChooser");
    const auto shown = [chooser] {
        return QRect(chooser->mapToGlobal(QPoint(0, 0)), chooser->size());
    };
    QTRY_VERIFY2(sightOf(window).contains(shown()), "the chooser is not whole in sight");
    QVERIFY(chooser->width() >= chooser->sizeHint().width());
    QCOMPARE(window.findChild<QScrollArea*>("Page")->horizontalScrollBar()->maximum(), 0);
    qInfo("%s at scale %s: the chooser %d px wide, its right edge %d px from the sight's",
          QTest::currentDataTag(), qgetenv("QT_SCALE_FACTOR").constData(), chooser->width(),
          sightOf(window).right() - shown().right());
}

QTEST_MAIN(TestSystemWindowFit)
#include "system_window_fit_test.moc"
