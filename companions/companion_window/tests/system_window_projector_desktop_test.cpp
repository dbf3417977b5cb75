// Bivalo as it opens on a projector's desktop with a window manager, nothing kept from before:
// maximised, and once solved the steps start in sight under the folded form; on a wide screen
// the lines' picture stands beside them, in sight with the answer.
#include <QAccessible>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "companion_window/system_window.h"
#include "companion_window_fixture.h"

using namespace companion_window_fixture;

class TestSystemWindowProjectorDesktop : public QObject {
    Q_OBJECT

private slots:
    void stepsInSightOnceSolved();
};

void TestSystemWindowProjectorDesktop::stepsInSightOnceSolved() {
    const QTemporaryDir settings;
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    companion_window::SystemWindow window(2);
    window.showAsLastLeft();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QRect available = window.screen()->availableGeometry();
    // Maximised by the manager: the whole available width, frame included.
    QTRY_VERIFY(window.frameGeometry().width() >= available.width() - 2);
    QVERIFY(available.contains(window.frameGeometry()));

    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, {"2", "3", "8", "1", "-1", "-1"});
    QTest::keyClick(fields.back(), Qt::Key_Return);
    const QList<QAccessibleInterface*> items = stepItems(window);
    QVERIFY(items.size() > 4);
    // The first heading and the first step's sentence and system, under the answer.
    QTRY_VERIFY(sightOf(window).contains(items[0]->rect()));
    QVERIFY(sightOf(window).contains(items[1]->rect()));
    QVERIFY(sightOf(window).contains(items[2]->rect()));
    const QAccessibleInterface* linesHeading = items[items.size() - 3];
    const QAccessibleInterface* picture = items.back();
    const bool beside = linesHeading->rect().left() > items[1]->rect().right();
    qInfo("%dx%d at scale %s: steps from %d px of a %d px sight; the picture %s the steps",
          available.width(), available.height(), qgetenv("QT_SCALE_FACTOR").constData(),
          items[0]->rect().top() - sightOf(window).top(), sightOf(window).height(),
          beside ? "beside" : "under");
    if (window.width() >= 1600) {
        QVERIFY(beside);
        QVERIFY(sightOf(window).contains(picture->rect()));
    }
}

QTEST_MAIN(TestSystemWindowProjectorDesktop)
#include "system_window_projector_desktop_test.moc"
