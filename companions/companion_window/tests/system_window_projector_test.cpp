// The window as a teacher projects it: its size and zoom kept from one start to the next, the
// form folded into one line once solved, the lines' picture closing a narrow page, fractions as
// tall as the line they stand in, a key for each section, Tab from the answer into the steps,
// and Ctrl+C copying the part with the focus.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "companion_window/system_window.h"
#include "companion_window/typeset_block.h"
#include "companion_window/wrapped_text.h"
#include "companion_window_fixture.h"
#include "wording/formula.h"

using namespace companion_window_fixture;

namespace {

// 2x + 3y = 8, x − y = −1: one solution, with fractions in its steps, and its lines.
const QStringList Bivalo{"2", "3", "8", "1", "-1", "-1"};

void solveBivalo(companion_window::SystemWindow& window) {
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    typeSystem(fields, Bivalo);
    QTest::keyClick(fields.back(), Qt::Key_Return);
}

// The steps' item screen readers are told has the focus, if any.
QAccessibleInterface* reachedItem(const QWidget& window) {
    return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("StepsView"))
        ->focusChild();
}

// The rows holding ink among columns [left, right) of `image`, from the top: their first and last.
std::pair<int, int> inkRows(const QImage& image, int left, int right, int bottom) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (qGray(image.pixel(x, y)) >= 160) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    return {first, last};
}

}  // namespace

class TestSystemWindowProjector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeAndZoomAreKept();
    void formFoldsOnceSolved_data();
    void formFoldsOnceSolved();
    void pictureClosesANarrowPage();
    void fractionNumeralsAsTallAsTheLine();
    void keysReachEachSection();
    void tabFromTheAnswerGoesIntoTheSteps();
    void ctrlCCopiesThePartWithTheFocus();

private:
    QTemporaryDir m_settings;
};

// The settings of these windows in a folder of their own, never the user's.
void TestSystemWindowProjector::initTestCase() {
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

// Nothing kept, the window opens maximised; closed at a size and zoom, it opens at them again.
void TestSystemWindowProjector::sizeAndZoomAreKept() {
    QSettings(QStringLiteral("Quizmara"), QStringLiteral("Bivalo")).clear();
    {
        companion_window::SystemWindow first(2);
        first.showAsLastLeft();
        QVERIFY(first.windowState() & Qt::WindowMaximized);
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.showNormal();
        first.resize(700, 520);
        QTest::keyClick(&first, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&first, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(first.close());
    }
    companion_window::SystemWindow again(2);
    again.showAsLastLeft();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(!(again.windowState() & Qt::WindowMaximized));
    QCOMPARE(again.size(), QSize(700, 520));
    // Two steps up from the window's own size: 1.25 of its font.
    const qreal steps = again.findChild<QWidget*>("StepsView")->font().pointSizeF();
    QVERIFY2(std::abs(steps / again.font().pointSizeF() - 1.25) < 0.01,
             qPrintable(QString::number(steps / again.font().pointSizeF())));
    // Trivalo keeps its own.
    companion_window::SystemWindow other(3);
    other.showAsLastLeft();
    QVERIFY(other.windowState() & Qt::WindowMaximized);
}

void TestSystemWindowProjector::formFoldsOnceSolved_data() {
    QTest::addColumn<QString>("unfolding");
    QTest::newRow("F2") << "F2";
    QTest::newRow("click") << "click";
    QTest::newRow("Enter on the line") << "Enter";
}

// Once solved, the fields give way to one line showing the system, named for screen readers and
// reached by Tab; F2, a click or Enter on it unfolds the fields, the first with the keyboard.
void TestSystemWindowProjector::formFoldsOnceSolved() {
    QFETCH(QString, unfolding);
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    solveBivalo(window);
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    auto* folded = window.findChild<QPushButton*>("FoldedSystem");
    for (const QLineEdit* field : fields) QVERIFY(!field->isVisible());
    QVERIFY(!window.findChild<QWidget*>("HintLabel")->isVisible());
    QVERIFY(folded->isVisible());
    QCOMPARE(folded->text(), QStringLiteral("E₁: 2x + 3y = 8    E₂: x − y = −1"));
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(folded);
    QVERIFY(named->text(QAccessible::Name).startsWith(QStringLiteral("Sistema resolvido. ")));
    QVERIFY(named->text(QAccessible::Name).contains(QStringLiteral("igual a 8")));
    QVERIFY(named->text(QAccessible::Description).contains(QStringLiteral("F2")));
    // The steps start near the top: above them only the line, the buttons and the answer.
    const QWidget* steps = window.findChild<QWidget*>("StepsView");
    QVERIFY(steps->mapTo(&window, QPoint()).y() < window.height() / 2);

    QWidget* reached = QApplication::focusWidget();
    for (int tab = 0; tab < 8 && reached != folded; ++tab) {
        QTest::keyClick(reached, Qt::Key_Tab);
        reached = QApplication::focusWidget();
    }
    QCOMPARE(reached, folded);

    if (unfolding == QLatin1String("F2"))
        QTest::keyClick(folded, Qt::Key_F2);
    else if (unfolding == QLatin1String("click"))
        QTest::mouseClick(folded, Qt::LeftButton);
    else
        QTest::keyClick(folded, Qt::Key_Return);
    QVERIFY(!folded->isVisible());
    for (const QLineEdit* field : fields) QVERIFY(field->isVisible());
    QCOMPARE(QApplication::focusWidget(), fields.front());
    QCOMPARE(fields.front()->text(), Bivalo.front());
    // Enter solves again and folds the form again.
    QTest::keyClick(fields.front(), Qt::Key_Return);
    QVERIFY(folded->isVisible());
}

// On the window's first width the lines' heading, sentence and picture close the page, under
// the steps (beside them on a wide window: system_window_projector_desktop_test); a click on the
// picture reaches it.
void TestSystemWindowProjector::pictureClosesANarrowPage() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownExposed(window));
    solveBivalo(window);
    QCoreApplication::processEvents();
    const QList<QAccessibleInterface*> items = stepItems(window);
    QAccessibleInterface* picture = items.back();
    QCOMPARE(picture->role(), QAccessible::Graphic);
    const QAccessibleInterface* linesHeading = items[items.size() - 3];
    QCOMPARE(linesHeading->rect().left(), items.front()->rect().left());
    QVERIFY(linesHeading->rect().top() > items[items.size() - 4]->rect().bottom());
    QWidget* steps = window.findChild<QWidget*>("StepsView");
    QScrollBar* down = pageOf(window)->verticalScrollBar();
    down->setValue(down->maximum());
    QTRY_VERIFY(sightOf(window).contains(picture->rect().center()));
    QTest::mouseClick(steps, Qt::LeftButton, {}, steps->mapFromGlobal(picture->rect().center()));
    QCOMPARE(reachedItem(window)->role(), QAccessible::Graphic);
}

// A fraction's numerals are as tall as the digits of the line it stands in, as the board writes
// them; the old setting had them a tenth smaller, which a projector made hard to read.
void TestSystemWindowProjector::fractionNumeralsAsTallAsTheLine() {
    using wording::number;
    QFont font = QApplication::font();
    font.setPointSizeF(36);
    companion_window::BlockTypesetter typesetter(font);
    const wording::Block block = wording::Equalities{
        {{number(mpq_class(1)), wording::fraction(number(mpq_class(1)), number(mpq_class(7)))}}};
    const QSizeF size = typesetter.sizes(block).beside;
    QImage image(size.toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        typesetter.paint(block, companion_window::OperationPlace::Beside, painter,
                         QRectF(QPointF(), size));
    }
    // The columns of ink: the line's "1", "=", and the fraction.
    QList<std::pair<int, int>> groups;
    for (int x = 0; x < image.width(); ++x) {
        const bool ink = inkRows(image, x, x + 1, image.height()).first >= 0;
        if (!ink) continue;
        if (!groups.isEmpty() && groups.back().second == x - 1)
            groups.back().second = x;
        else
            groups.append({x, x});
    }
    QCOMPARE(groups.size(), 3);
    const auto [digitTop, digitBottom] =
        inkRows(image, groups[0].first, groups[0].second + 1, image.height());
    // The fraction's bar: the first row inked across most of its columns.
    const auto [fractionLeft, fractionRight] = groups[2];
    int bar = -1;
    for (int y = 0; y < image.height() && bar < 0; ++y) {
        int inked = 0;
        for (int x = fractionLeft; x <= fractionRight; ++x) inked += qGray(image.pixel(x, y)) < 160;
        if (inked * 5 >= (fractionRight - fractionLeft + 1) * 4) bar = y;
    }
    QVERIFY(bar > 0);
    const auto [numeratorTop, numeratorBottom] =
        inkRows(image, fractionLeft, fractionRight + 1, bar - 1);
    const int line = digitBottom - digitTop + 1;
    const int numerator = numeratorBottom - numeratorTop + 1;
    QVERIFY2(
        numerator * 100 >= line * 97,
        qPrintable(
            QStringLiteral("numerator %1 px, the line's digit %2 px").arg(numerator).arg(line)));
}

// Alt+1 takes the keyboard to the answer, Alt+2 to Alt+5 to the headings of the escalonamento,
// Cramer's rule, the verificação and the lines, each at the top of the sight; a section the
// solution lacks leaves the keyboard where it was.
void TestSystemWindowProjector::keysReachEachSection() {
    companion_window::SystemWindow window(2);
    window.resize(760, 600);
    QVERIFY(shownActive(window));
    QVERIFY(chooseMethod(window, QStringLiteral("Todos")));
    solveBivalo(window);
    const struct {
        Qt::Key key;
        const char* heading;
    } keys[] = {{Qt::Key_5, "Interpretação geométrica"},
                {Qt::Key_3, "Regra de Cramer"},
                {Qt::Key_4, "Verificação"},
                {Qt::Key_2, "Método da eliminação"}};
    for (const auto& key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StepsView"));
        QAccessibleInterface* reached = reachedItem(window);
        QVERIFY(reached);
        QVERIFY2(reached->text(QAccessible::Name).startsWith(QString::fromUtf8(key.heading)),
                 qPrintable(reached->text(QAccessible::Name)));
        QVERIFY2(sightOf(window).contains(reached->rect()), key.heading);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("AnswerText"));

    // No verificação, nor lines that cross, without a solution: Alt+4 leaves the answer focused.
    QTest::keyClick(&window, Qt::Key_F2);
    typeSystem(fieldsOf(window, 2), {"1", "1", "2", "1", "1", "3"});
    QTest::keyClick(fieldsOf(window, 2).back(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("AnswerText"));
}

// After the answer, Tab goes on into the steps and then to the folded line and the buttons,
// never into a coefficient, where Space would write over it.
void TestSystemWindowProjector::tabFromTheAnswerGoesIntoTheSteps() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    solveBivalo(window);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("AnswerText"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StepsView"));
    QStringList visited;
    for (int tab = 0; tab < 6; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(!qobject_cast<QLineEdit*>(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
        visited << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(visited.contains(QStringLiteral("FoldedSystem")), qPrintable(visited.join(u' ')));
    const QList<QLineEdit*> fields = fieldsOf(window, 2);
    for (qsizetype i = 0; i < fields.size(); ++i) QCOMPARE(fields[i]->text(), Bivalo[i]);
}

// Ctrl+C on the answer copies the answer; on a step's item, that item; Ctrl+Shift+C on the
// steps, the whole steps, as "Copiar" writes them after the answer.
void TestSystemWindowProjector::ctrlCCopiesThePartWithTheFocus() {
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    solveBivalo(window);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), answerOf(window));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // the first heading
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // the first step's sentence
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(clipboard->text().startsWith(QStringLiteral("1. ")), qPrintable(clipboard->text()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // its system
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QString system = clipboard->text();
    QCOMPARE(system.count(u'\n'), 1);  // the two equations, one to a line
    QVERIFY2(system.contains(QStringLiteral("2x")), qPrintable(system));
    const QString whole = copied(window);
    QVERIFY(whole.contains(system.section(u'\n', 0, 0)));

    window.findChild<QWidget*>("StepsView")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(answerOf(window) + QStringLiteral("\n\n") + clipboard->text(), whole);
}

QTEST_MAIN(TestSystemWindowProjector)
#include "system_window_projector_test.moc"
