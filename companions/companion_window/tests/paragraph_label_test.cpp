// A ParagraphLabel answers as a word-wrapped QLabel in the same state, after every change that
// moves a label's measures: nothing measured in one state is kept for the next.
#include "companion_window/paragraph_label.h"

#include <QtTest>
#include <array>
#include <functional>
#include <utility>

namespace {

constexpr std::array Widths{0, 40, 120, 300, 1000};

// Measured in the order a layout asks, the sizes first, so both labels hold the same caches.
void expectSameMeasures(const QLabel& paragraph, const QLabel& label, const char* state) {
    const QByteArray where = QByteArray("after ") + state;
    QVERIFY2(paragraph.sizeHint() == label.sizeHint(), where);
    QVERIFY2(paragraph.minimumSizeHint() == label.minimumSizeHint(), where);
    for (const int width : Widths) {
        QVERIFY2(paragraph.heightForWidth(width) == label.heightForWidth(width),
                 where + " at width " + QByteArray::number(width));
    }
}

}  // namespace

class TestParagraphLabel : public QObject {
    Q_OBJECT

private slots:
    void measuresAsALabelThroughChanges();
};

void TestParagraphLabel::measuresAsALabelThroughChanges() {
    QWidget window;
    companion_window::ParagraphLabel paragraph(
        QStringLiteral("Digite os coeficientes como no caderno: inteiros, decimais (2,5 ou 2.5) "
                       "ou frações (3/4, -7/2). Um campo vazio vale 0."),
        &window);
    QLabel label(paragraph.text(), &window);
    label.setWordWrap(true);
    const std::array<std::pair<const char*, std::function<void(QLabel&)>>, 8> changes{{
        {"being made", [](QLabel&) {}},
        {"a shorter text",
         [](QLabel& l) { l.setText(QStringLiteral("Enter resolve o sistema.")); }},
        {"a larger font",
         [](QLabel& l) {
             QFont larger = l.font();
             larger.setPointSizeF(larger.pointSizeF() * 1.7);
             l.setFont(larger);
         }},
        {"a bold font",
         [](QLabel& l) {
             QFont bold = l.font();
             bold.setBold(true);
             l.setFont(bold);
         }},
        {"contents margins", [](QLabel& l) { l.setContentsMargins(4, 2, 9, 3); }},
        {"an indent", [](QLabel& l) { l.setIndent(12); }},
        {"a maximum width", [](QLabel& l) { l.setMaximumWidth(150); }},
        {"no wrapping", [](QLabel& l) { l.setWordWrap(false); }},
    }};
    for (const auto& [state, change] : changes) {
        change(paragraph);
        change(label);
        expectSameMeasures(paragraph, label, state);
        if (QTest::currentTestFailed()) return;
    }
}

QTEST_MAIN(TestParagraphLabel)
#include "paragraph_label_test.moc"
