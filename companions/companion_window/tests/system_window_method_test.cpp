// The method chooser: its choice kept from one start to the next, a choice rewording the solved
// page and what is copied of it without solving again, and Alt+2 to Alt+4 reaching the sections
// of the page shown by what they are.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <string_view>
#include <vector>

#include "companion_window/system_window.h"
#include "companion_window_fixture.h"
#include "wording/method.h"

using namespace companion_window_fixture;

namespace {

// 2x + 3y = 8, x − y = −1: one solution, so every method's page has each of its sections.
const QStringList Bivalo{"2", "3", "8", "1", "-1", "-1"};
// The headings as a screen reader is given them.
const QString Elimination = QStringLiteral("Método da eliminação, escalonamento");
const QString Cramer = QStringLiteral("Regra de Cramer");

void solveBivalo(companion_window::SystemWindow& window) {
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, Bivalo);
    QTest::keyClick(fields.back(), Qt::Key_Return);
}

QComboBox* chooserOf(const QWidget& window) {
    return window.findChild<QComboBox*>(QStringLiteral("MethodChooser"));
}

// The headings of the steps, as a screen reader finds them.
QStringList headings(const QWidget& window) {
    QStringList found;
    for (const QAccessibleInterface* item : stepItems(window))
        if (item->role() == QAccessible::Heading) found << item->text(QAccessible::Name);
    return found;
}

QString said(const QWidget& window) {
    return QAccessible::queryAccessibleInterface(window.findChild<QLabel*>("StatusNotice"))
        ->text(QAccessible::Name);
}

QAccessibleInterface* reachedItem(const QWidget& window) {
    return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("StepsView"))
        ->focusChild();
}

QString qString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString keyOf(wording::Method method) {
    return qString(wording::methodKey(method));
}

}  // namespace

class TestSystemWindowMethod : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void chooserOffersTheMethodsInTheirOrder();
    void choiceIsKept_data();
    void choiceIsKept();
    void choosingRewordsThePageShown();
    void keysReachSectionsByKind_data();
    void keysReachSectionsByKind();

private:
    QTemporaryDir m_settings;
};

// The settings of these windows in a folder of their own, never the user's.
void TestSystemWindowMethod::initTestCase() {
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

// The chooser lists what the wording offers for the window's unknowns, named and reached as
// "Método", beside the buttons, after "Copiar" for Tab; the first until another is chosen.
void TestSystemWindowMethod::chooserOffersTheMethodsInTheirOrder() {
    for (const std::size_t unknowns : {2U, 3U}) {
        companion_window::SystemWindow window(unknowns);
        QVERIFY(shownActive(window));
        QComboBox* chooser = chooserOf(window);
        QVERIFY(chooser);
        const std::vector<wording::Method> methods = wording::methodsFor(unknowns);
        QCOMPARE(chooser->count(), static_cast<int>(methods.size()));
        for (std::size_t i = 0; i < methods.size(); ++i) {
            const int index = static_cast<int>(i);
            QCOMPARE(chooser->itemText(index), qString(wording::methodName(methods[i])));
            QCOMPARE(chooser->itemData(index).toString(), keyOf(methods[i]));
        }
        QCOMPARE(chooser->currentIndex(), 0);
        // Named by the label Alt+M goes by, as Orca names a combo box.
        const auto labels =
            QAccessible::queryAccessibleInterface(chooser)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Método"));
        // Where Orca reads the value.
        QCOMPARE(QAccessible::queryAccessibleInterface(chooser)->text(QAccessible::Description),
                 chooser->currentText());
        auto* copy = window.findChild<QPushButton*>(QStringLiteral("CopyButton"));
        QCOMPARE(copy->nextInFocusChain(), chooser);
        QCOMPARE(chooser->y(), copy->y());
        QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
        QVERIFY(chooser->hasFocus());
    }
}

void TestSystemWindowMethod::choiceIsKept_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Cramer") << keyOf(wording::Method::Cramer) << Cramer;
    QTest::newRow("all") << keyOf(wording::Method::All) << QStringLiteral("Todos");
    const QString first = qString(wording::methodName(wording::methodsFor(2).front()));
    QTest::newRow("a key no method has") << QStringLiteral("metodo-de-outra-versao") << first;
    QTest::newRow("nothing kept") << QString() << first;
}

// Chosen and closed, a method is chosen again at the next start; a key that names no method, or
// none kept, starts at the first.
void TestSystemWindowMethod::choiceIsKept() {
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    QSettings settings(QStringLiteral("Quizmara"), QStringLiteral("Bivalo"));
    settings.clear();
    if (!kept.isEmpty()) settings.setValue(QStringLiteral("window/method"), kept);
    settings.sync();
    {
        companion_window::SystemWindow window(2);
        window.showAsLastLeft();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(chooserOf(window)->currentText(), shown);
        // Another choice, kept on closing.
        QVERIFY(chooseMethod(window, shown == Cramer ? QStringLiteral("Todos") : Cramer));
        QVERIFY(window.close());
    }
    companion_window::SystemWindow again(2);
    again.showAsLastLeft();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(chooserOf(again)->currentText(), shown == Cramer ? QStringLiteral("Todos") : Cramer);
}

// A choice words the page anew from the solution found on Enter: fields edited since are not
// read; the page is shown from its top, the keyboard stays on the chooser, and the method is
// said. "Copiar" then copies the page as shown, as plain text and as HTML.
void TestSystemWindowMethod::choosingRewordsThePageShown() {
    companion_window::SystemWindow window(2);
    window.resize(760, 500);
    QVERIFY(shownActive(window));
    // Nothing solved, nothing worded.
    QVERIFY(chooseMethod(window, QStringLiteral("Todos")));
    QVERIFY(headings(window).isEmpty());
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("CopyButton"))->isEnabled());
    solveBivalo(window);
    const QString answer = answerOf(window);
    QCOMPARE(headings(window).mid(0, 3),
             (QStringList{Elimination, Cramer, QStringLiteral("Verificação")}));
    fieldsOf(window, 2).front()->setText(QStringLiteral("7"));
    QScrollBar* down = pageOf(window)->verticalScrollBar();
    down->setValue(down->maximum());
    QVERIFY(down->value() > 0);

    QComboBox* chooser = chooserOf(window);
    chooser->setFocus(Qt::TabFocusReason);
    QVERIFY(chooseMethod(window, Cramer));
    QCOMPARE(headings(window), (QStringList{Cramer, QStringLiteral("Verificação"),
                                            QStringLiteral("Interpretação geométrica")}));
    QCOMPARE(answerOf(window), answer);
    QCOMPARE(down->value(), 0);
    QVERIFY(chooser->hasFocus());
    QCOMPARE(said(window), QStringLiteral("Método, Regra de Cramer"));
    QCOMPARE(QAccessible::queryAccessibleInterface(chooser)->text(QAccessible::Description),
             Cramer);

    const QString plain = copied(window);
    QVERIFY(plain.startsWith(answer + QStringLiteral("\n\nRegra de Cramer\n")));
    QVERIFY(!plain.contains(QStringLiteral("Método da eliminação")));
    // The determinant of the system solved on Enter, 2x + 3y = 8, not of the 7 typed since.
    QVERIFY2(plain.contains(QStringLiteral("D = 2·(−1) − 3·1\n")), qPrintable(plain));
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY(html.contains(Cramer));
    QVERIFY(!html.contains(QStringLiteral("Método da eliminação")));
}

void TestSystemWindowMethod::keysReachSectionsByKind_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");  // the heading reached, or what is said of none
    const QString elimination = QStringLiteral("Escalonamento passo a passo");
    QTest::newRow("Cramer, Alt+2")
        << Cramer << static_cast<int>(Qt::Key_2) << "Esta resolução não tem escalonamento";
    QTest::newRow("Cramer, Alt+3") << Cramer << static_cast<int>(Qt::Key_3) << Cramer;
    QTest::newRow("Cramer, Alt+4") << Cramer << static_cast<int>(Qt::Key_4) << "Verificação";
    QTest::newRow("Cramer, Alt+5")
        << Cramer << static_cast<int>(Qt::Key_5) << "Interpretação geométrica";
    QTest::newRow("elimination, Alt+2")
        << elimination << static_cast<int>(Qt::Key_2) << Elimination;
    QTest::newRow("elimination, Alt+3")
        << elimination << static_cast<int>(Qt::Key_3) << "Esta resolução não tem regra de Cramer";
    QTest::newRow("elimination, Alt+4")
        << elimination << static_cast<int>(Qt::Key_4) << "Verificação";
}

// Each key reaches its kind of section wherever the method puts it; where the page shown has
// none, the keyboard stays on the answer and the notice says so.
void TestSystemWindowMethod::keysReachSectionsByKind() {
    QFETCH(QString, method);
    QFETCH(int, key);
    QFETCH(QString, reached);
    companion_window::SystemWindow window(2);
    window.resize(760, 600);
    QVERIFY(shownActive(window));
    QVERIFY(chooseMethod(window, method));
    solveBivalo(window);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::AltModifier);
    if (reached.startsWith(QStringLiteral("Esta resolução"))) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("AnswerText"));
        QCOMPARE(said(window), reached);
        return;
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StepsView"));
    QAccessibleInterface* item = reachedItem(window);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::Heading);
    QCOMPARE(item->text(QAccessible::Name), reached);
    QVERIFY(sightOf(window).contains(item->rect()));
}

QTEST_MAIN(TestSystemWindowMethod)
#include "system_window_method_test.moc"
