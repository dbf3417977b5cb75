// Bivalo's and Trivalo's window given what a student may paste: far more than a field accepts,
// a line break, a point that may group thousands, and full systems up to the largest the fields
// accept; the times of the pastes and of the solving, and the memory a refused paste keeps, go to
// the log.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>

#include "companion_window/system_window.h"
#include "companion_window_fixture.h"
#include "reader/coefficient_parser.h"
#include "test_support/process_usage.h"
#include "wording/spoken_text.h"

using namespace companion_window_fixture;

namespace {

constexpr auto Bound = static_cast<qsizetype>(reader::MaxCoefficientDigits);

QString randomDigits(std::mt19937& random, qsizetype count) {
    std::uniform_int_distribution<int> digit(0, 9);
    QString digits(1, QChar(u'1' + digit(random) % 9));
    while (digits.size() < count) digits += QChar(u'0' + digit(random));
    return digits;
}

constexpr std::size_t MiB = 1024 * 1024;

// Under AddressSanitizer resident memory mostly shows its quarantine of freed blocks, so there it
// is only reported.
constexpr bool JudgesResidentMemory = JUDGES_RESIDENT_MEMORY;

// How much more memory is resident after than before, where both are known; logged.
std::optional<std::size_t> loggedGrowth(std::optional<std::size_t> before,
                                        std::optional<std::size_t> after) {
    if (!before || !after) return std::nullopt;
    const std::size_t grown = *after > *before ? *after - *before : 0;
    qInfo("resident memory grew by %zu MiB", grown / MiB);
    return grown;
}

// As a student pastes over what a field holds. Returns how much more memory is resident after,
// where that is known.
std::optional<std::size_t> pasteOver(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->selectAll();
    const std::optional<std::size_t> before = residentBytes();
    QElapsedTimer timer;
    timer.start();
    QTest::keySequence(field, QKeySequence::Paste);
    qInfo("pasted %lld characters in %lld ms", static_cast<long long>(text.size()),
          static_cast<long long>(timer.elapsed()));
    return loggedGrowth(before, residentBytes());
}

}  // namespace

class TestSystemWindowInput : public QObject {
    Q_OBJECT

private slots:
    void pasteIsKeptWholeAndRefused_data();
    void pasteIsKeptWholeAndRefused();
    void everyWayInRefusesTheSameText_data();
    void everyWayInRefusesTheSameText();
    void fullSystemAnswers_data();
    void fullSystemAnswers();
};

void TestSystemWindowInput::pasteIsKeptWholeAndRefused_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("entersTheField");
    QTest::addColumn<QString>("message");

    QTest::newRow("bivalo, 40,000 digits, more than QLineEdit keeps by default")
        << 2 << "Equation2Constant" << QString(40'000, u'7') << false
        << "Confira o campo \"Equação 2, termo independente\". O texto tem 40.000 caracteres, mais "
           "do que os 30.000 que um campo aceita.";
    QTest::newRow("trivalo, ten million characters")
        << 3 << "Equation2Y" << QString(10'000'000, u'a') << false
        << "Confira o campo \"Equação 2, coeficiente de y\". O texto tem 10.000.000 caracteres, "
           "mais do que os 30.000 que um campo aceita.";
    QTest::newRow("trivalo, one digit over the bound")
        << 3 << "Equation1Z"
        << "-" + QString(Bound, u'1') + "/3" << true
        << "Confira o campo \"Equação 1, coeficiente de z\". O número tem 3.001 algarismos, mais "
           "do que os 3.000 que um campo aceita.";
    QTest::newRow("trivalo, a point that may group thousands")
        << 3 << "Equation3X"
        << "12.500" << true
        << "Confira o campo \"Equação 3, coeficiente de x\". Não dá para saber se o ponto em "
           "\"12.500\" separa milhares ou decimais. Escreva decimais com vírgula (12,500) e "
           "milhares sem ponto (12500).";
    QTest::newRow("bivalo, a line break in the paste")
        << 2 << "Equation1Y"
        << "3\n4" << true
        << "Confira o campo \"Equação 1, coeficiente de y\". O caractere de quebra de linha "
           "(U+000A) não faz parte de um número.";
}

// A text too long for a field is refused as it is pasted and the field keeps what it had;
// any other is kept whole and refused when the system is solved.
void TestSystemWindowInput::pasteIsKeptWholeAndRefused() {
    QFETCH(int, unknowns);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, entersTheField);
    QFETCH(QString, message);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    auto* edit = window.findChild<QLineEdit*>(field);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("5"));
    const std::optional<std::size_t> grown = pasteOver(edit, text);
    if (entersTheField) {
        QCOMPARE(edit->text(), text);
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        QCOMPARE(edit->text(), QStringLiteral("5"));
        // Generous: the line edit taking in a refused ten megabytes kept some 200 MiB.
        if (JudgesResidentMemory && grown) QCOMPARE_LT(*grown, 32 * MiB);
    }

    QCOMPARE(window.findChild<QLabel*>("ErrorLabel")->text(), message);
    QVERIFY(edit->property("invalid").toBool());
    QCOMPARE("Confira o campo \"" + edit->accessibleName() + "\". " + edit->toolTip(), message);
    QVERIFY(edit->hasFocus());
    QVERIFY(answerOf(window).isEmpty());
    // A screen reader hears why from the notice, and from the field's description once the focus
    // has left it and comes back.
    window.findChild<QWidget*>("SolveButton")->setFocus();
    QTRY_COMPARE(edit->accessibleDescription(),
                 QString::fromStdString(wording::speakable(edit->toolTip().toStdString())));
}

// Ten million characters come into a field by the paste key, by Qt's own menu, or dropped; each
// way the field keeps its text, says why, and keeps no room for what it refused.
void TestSystemWindowInput::everyWayInRefusesTheSameText_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"keys", "menu", "drop"}) QTest::newRow(way) << QString::fromLatin1(way);
}

void TestSystemWindowInput::everyWayInRefusesTheSameText() {
    QFETCH(QString, way);
    companion_window::SystemWindow window(2);
    QVERIFY(shownActive(window));
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Equation1X"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("5"));
    const QString text(10'000'000, u'9');
    QApplication::clipboard()->setText(text);
    const std::optional<std::size_t> before = residentBytes();
    if (way == "keys") {
        QTest::keySequence(edit, QKeySequence::Paste);
    } else if (way == "menu") {
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                  edit->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(edit, &opening);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        const QString pasteKey =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
            return action->text().endsWith(pasteKey);
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
    } else {
        QMimeData dropped;
        dropped.setText(text);
        // A drop reaches the widget a drag entered.
        QDragEnterEvent entering(QPoint(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton,
                                 Qt::NoModifier);
        QApplication::sendEvent(edit, &entering);
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    }
    const std::optional<std::size_t> grown = loggedGrowth(before, residentBytes());
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->text().contains("10.000.001 caracteres"));
    if (JudgesResidentMemory && grown) QCOMPARE_LT(*grown, 32 * MiB);
}

void TestSystemWindowInput::fullSystemAnswers_data() {
    QTest::addColumn<int>("unknowns");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<qsizetype>("digits");
    const auto row = [](int unknowns, const char* shape, qsizetype digits) {
        QTest::addRow("%s, %s, %lld digits", unknowns == 2 ? "bivalo" : "trivalo", shape,
                      static_cast<long long>(digits))
            << unknowns << QString::fromLatin1(shape) << digits;
    };
    for (const int unknowns : {2, 3}) row(unknowns, "integers", 30);
    for (const int unknowns : {2, 3}) row(unknowns, "integers", Bound);
    row(3, "fractions 1/n", Bound);
    row(3, "decimals", Bound);
}

// Every field holds as many digits as the row says; nothing is asserted about the time, from
// Enter to the window painted, which is logged for the reader of the test output.
void TestSystemWindowInput::fullSystemAnswers() {
    QFETCH(int, unknowns);
    QFETCH(QString, shape);
    QFETCH(qsizetype, digits);
    companion_window::SystemWindow window(static_cast<std::size_t>(unknowns));
    QVERIFY(shownActive(window));
    std::mt19937 random(20261218);
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), unknowns * (unknowns + 1));
    for (QLineEdit* field : fields) {
        if (shape == "integers")
            field->setText(randomDigits(random, digits));
        else if (shape == "fractions 1/n")
            field->setText("1/" + randomDigits(random, digits - 1));
        else
            field->setText("0," + randomDigits(random, digits - 1));
    }

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(fields.front(), Qt::Key_Return);
    window.repaint();
    const auto elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    qInfo("%s in every field: answered and painted in %.1f ms", QTest::currentDataTag(), elapsed);
    QVERIFY(window.findChild<QLabel*>("ErrorLabel")->text().isEmpty());
    QVERIFY(answerOf(window).startsWith(QStringLiteral("Sistema possível e determinado")));
}

QTEST_MAIN(TestSystemWindowInput)
#include "system_window_input_test.moc"
