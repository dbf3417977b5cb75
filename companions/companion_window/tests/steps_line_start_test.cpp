// Steps wider than the window's view, as Trivalo's are at three times scale on a small screen:
// the keyboard moves through them, and the start of the item reached stays in sight, and so do
// the starts of the lines around it: the page does not move sideways under them.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "companion_window/system_window.h"

class TestStepsLineStart : public QObject {
    Q_OBJECT

private slots:
    void lineStartStaysInSight_data();
    void lineStartStaysInSight();
};

void TestStepsLineStart::lineStartStaysInSight_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("overflow");  // how much wider than the view the page is
    QTest::newRow("down") << int(Qt::Key_Down) << 150;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 150;
    // Each sentence nearly fits the view.
    QTest::newRow("down, a little wider") << int(Qt::Key_Down) << 12;
}

void TestStepsLineStart::lineStartStaysInSight() {
    QFETCH(int, key);
    QFETCH(int, overflow);
    companion_window::SystemWindow window(3);
    // As tall as 1366×768 at three times scale.
    window.resize(window.width(), 256);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList texts{"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2"};
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), texts.size());
    for (qsizetype i = 0; i < fields.size(); ++i) fields[i]->setText(texts[i]);
    QTest::keyClick(fields.front(), Qt::Key_Return);

    auto* page = window.findChild<QScrollArea*>("Page");
    const int narrowest = page->widget()->minimumSizeHint().width();
    window.resize(window.width() - page->viewport()->width() + narrowest - overflow,
                  window.height());
    QTRY_COMPARE(page->horizontalScrollBar()->maximum(), overflow);
    auto* steps = window.findChild<QWidget*>("StepsView");
    steps->setFocus(Qt::TabFocusReason);
    QTest::keyClick(steps, Qt::Key_Home);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(steps);
    const QWidget* viewport = page->viewport();
    for (int reached = 0; reached < view->childCount(); ++reached) {
        QCoreApplication::processEvents();
        const QRect sight(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        int current = -1;
        for (int i = 0; i < view->childCount(); ++i) {
            const QRect item = view->child(i)->rect();
            if (view->child(i)->state().focused) current = i;
            if (item.bottom() < sight.top() || item.top() > sight.bottom()) continue;
            QVERIFY2(item.left() >= sight.left() && item.left() < sight.right(),
                     qPrintable(QStringLiteral("item %1 starts at %2, the sight at %3")
                                    .arg(i)
                                    .arg(item.left())
                                    .arg(sight.left())));
        }
        QVERIFY(current >= 0);
        if (current == view->childCount() - 1) return;
        QTest::keyClick(steps, static_cast<Qt::Key>(key));
    }
    QFAIL("the keys did not reach the last item");
}

QTEST_MAIN(TestStepsLineStart)
#include "steps_line_start_test.moc"
