// The sizes of the text in Bivalo's and Trivalo's window: the window's zoom and a font the
// desktop or the window sets later reach every part together.
#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <functional>

#include "companion_window/system_window.h"
#include "companion_window_fixture.h"

using namespace companion_window_fixture;

class TestSystemWindowZoom : public QObject {
    Q_OBJECT

private slots:
    void zoomScalesEveryPartTogether();
    void everyPartFollowsTheFont_data();
    void everyPartFollowsTheFont();
};

// Ctrl with plus, "=", minus and 0, and Ctrl with the wheel, step the zoom of what is read: the
// answer and the steps' sentences and blocks grow and shrink together, the equations and the hint
// keep their size, in a window that keeps its size, and the step at the top of the view stays in
// sight.
void TestSystemWindowZoom::zoomScalesEveryPartTogether() {
    companion_window::SystemWindow window(3);
    QVERIFY(shownActive(window));
    const QList<QLineEdit*> fields = fieldsOf(window, 3);
    typeSystem(fields, {"1/2", "1", "1", "34", "2", "1", "1", "46", "1", "-1", "3", "64"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    const QSize size = window.size();
    const QList<QAccessibleInterface*> items = stepItems(window);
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
    const QAccessibleInterface* kept = items[items.size() / 2];
    page->setValue(page->value() + kept->rect().top() - sightOf(window).top());
    const QPoint overSteps = sightOf(window).center();

    const struct {
        const char* press;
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
            // The coefficients and the hint keep their size, so the steps stay near the top.
            const qreal factor = i < 2 ? 1 : press.factor;
            QVERIFY2(
                std::abs(ratio - factor) <= (i < 3 ? 0.01 : 0.15) * factor,
                qPrintable(
                    QStringLiteral("%1: part %2 scaled by %3").arg(press.press).arg(i).arg(ratio)));
        }
        QCOMPARE(window.size(), size);
        QVERIFY2(sightOf(window).intersects(kept->rect()), press.press);
    }
    QCOMPARE(sizes(), own);
}

void TestSystemWindowZoom::everyPartFollowsTheFont_data() {
    QTest::addColumn<bool>("solved");
    QTest::newRow("before any steps") << false;
    QTest::newRow("steps of a solution") << true;
}

// A font the desktop or the window sets later reaches every part: the equations stay larger
// than the rest, and the steps are set again, each item as tall as its new lines, none over the
// next, each read as before.
void TestSystemWindowZoom::everyPartFollowsTheFont() {
    QFETCH(bool, solved);
    companion_window::SystemWindow window(2);
    QVERIFY(shownExposed(window));
    if (solved) {
        const QList<QLineEdit*> fields = fieldsOf(window, 2);
        typeSystem(fields, {"1/2", "1", "3", "1", "-1", "0"});
        QTest::keyClick(fields.front(), Qt::Key_Return);
    }
    const auto shown = [&window] {
        QList<QPair<QString, QRect>> items;
        for (QAccessibleInterface* item : stepItems(window))
            items.append({item->text(QAccessible::Name), item->rect()});
        return items;
    };
    const QList<QPair<QString, QRect>> before = shown();

    QFont larger = window.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window.setFont(larger);
    QCoreApplication::processEvents();

    for (const char* name : {"Equation1X", "Equation1XLetter", "AnswerText", "HeadingLabel"}) {
        const QWidget* part = window.findChild<QWidget*>(name);
        QVERIFY2(part->font().pointSizeF() > window.font().pointSizeF(), name);
    }
    const QLineEdit* field = window.findChild<QLineEdit*>("Equation1X");
    QVERIFY(field->width() > field->fontMetrics().horizontalAdvance(QStringLiteral("-0000/000")));

    const QList<QPair<QString, QRect>> after = shown();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        QCOMPARE(after[i].first, before[i].first);
        QVERIFY2(after[i].second.height() >= before[i].second.height() * 3 / 2,
                 qPrintable(after[i].first));
        if (i > 0) QVERIFY(after[i].second.top() > after[i - 1].second.bottom());
    }
}

QTEST_MAIN(TestSystemWindowZoom)
#include "system_window_zoom_test.moc"
