// The student's zoom of the quiz, maximized on a school laptop's 1366×768 screen under a window
// manager: Ctrl with plus, minus, 0 and the wheel step it; at every step the whole form grows
// together, every caption whole and nothing overlapping; at 200 % every field and button comes
// into view by Tab; the boxes grow with the form; back at 100 % the form is the design, pixel for
// pixel.
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

#include "answer_field/answer_field.h"
#include "desktop/qt_text.h"
#include "modal_box_recorder.h"
#include "quiz/form1.h"
#include "quiz/form1_design.h"
#include "quiz_test_main.h"

using namespace quiz;

namespace {

QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

bool isPlaced(const Component& component) {
    return component.kind == Kind::Label || component.kind == Kind::Edit ||
           component.kind == Kind::Button;
}

}  // namespace

class Form1ZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    QScrollArea* m_area = nullptr;

    template <typename Widget = QWidget>
    Widget* component(std::string_view name) const {
        return m_form->findChild<Widget*>(desktop::toQString(name));
    }

    // Once the window is active again: a closed box gives the activation back through the window
    // manager.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        QTRY_VERIFY(m_form->isActiveWindow() && QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    void zoomTo(int percent) const {
        press(Qt::Key_0);
        while (m_form->zoomPercent() < percent) {
            press(Qt::Key_Plus);
        }
    }

    // A notch of the mouse's wheel, up or down, with Ctrl held, the pointer over a caption: through
    // the X server, so that the caption passes it on to the form as a real turn.
    void turnWheelNotch(bool up) const {
        const QPoint at = component("Label1")->mapToGlobal(QPoint(2, 2));
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()),
                       QString::number(at.y()), QStringLiteral("keydown"), QStringLiteral("ctrl"),
                       QStringLiteral("click"), up ? QStringLiteral("4") : QStringLiteral("5"),
                       QStringLiteral("keyup"), QStringLiteral("ctrl")});
        QVERIFY(xdotool.waitForFinished());
        QCOMPARE(xdotool.exitCode(), 0);
    }

    // Part of a notch, as a touchpad turns, where the turn reaches the form.
    void turnWheelPart(int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
        const QPointF at(2, 2);
        QWheelEvent wheel(at, m_area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_area->viewport(), &wheel);
    }

    bool fullyShown(const QWidget* widget) const {
        const QRect viewport = onScreen(m_area->viewport());
        return viewport.contains(onScreen(widget)) &&
               m_form->screen()->availableGeometry().contains(viewport);
    }

private Q_SLOTS:
    void init() {
        m_form = std::make_unique<TForm1>();
        m_form->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTRY_COMPARE(m_form->frameGeometry(), m_form->screen()->availableGeometry());
        m_area = qobject_cast<QScrollArea*>(m_form->centralWidget());
        QVERIFY(m_area != nullptr);
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    }

    void cleanup() {
        m_form.reset();
        m_area = nullptr;
    }

    void keysAndWheelStepTheZoom() {
        QCOMPARE(m_form->zoomPercent(), 100);
        const QList<int> larger{125, 150, 175, 200, 250, 300, 300};
        for (const int expected : larger) {
            press(Qt::Key_Plus);
            QCOMPARE(m_form->zoomPercent(), expected);
        }
        press(Qt::Key_Minus);
        QCOMPARE(m_form->zoomPercent(), 250);
        press(Qt::Key_0);
        QCOMPARE(m_form->zoomPercent(), 100);
        press(Qt::Key_Minus);
        QCOMPARE(m_form->zoomPercent(), 100);
        // The unshifted key of "+", and the keypad's.
        press(Qt::Key_Equal);
        QCOMPARE(m_form->zoomPercent(), 125);
        press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(m_form->zoomPercent(), 150);
        press(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(m_form->zoomPercent(), 125);
        // A notch up, a notch down; a touchpad's half notches add up to one step.
        turnWheelNotch(true);
        QTRY_COMPARE(m_form->zoomPercent(), 150);
        turnWheelNotch(false);
        QTRY_COMPARE(m_form->zoomPercent(), 125);
        turnWheelPart(60);
        QCOMPARE(m_form->zoomPercent(), 125);
        turnWheelPart(60);
        QCOMPARE(m_form->zoomPercent(), 150);
        // Without Ctrl the wheel scrolls and leaves the zoom.
        turnWheelPart(120, Qt::NoModifier);
        QCOMPARE(m_form->zoomPercent(), 150);
    }

    void everyStepGrowsTheWholeForm_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : {125, 150, 175, 200, 250, 300}) {
            QTest::addRow("%d %%", percent) << percent;
        }
    }

    void everyStepGrowsTheWholeForm() {
        QFETCH(int, percent);
        zoomTo(percent);
        QCOMPARE(m_form->zoomPercent(), percent);
        const qreal factor = percent / 100.0;
        const QRect client = m_area->widget()->rect();
        QList<const QWidget*> placed;
        for (const Component& entry : Form1Design) {
            if (!isPlaced(entry)) {
                continue;
            }
            QWidget* widget = component(entry.name);
            const QString name = desktop::toQString(entry.name);
            const Bounds& b = entry.bounds;
            const QPoint designedAt(qRound(b.left * factor), qRound(b.top * factor));
            QCOMPARE(widget->pos(), designedAt);
            const int designSize =
                entry.name == "Label23" ? HeadingFontPixelSize : DesignFontPixelSize;
            QCOMPARE(QFontInfo(widget->font()).pixelSize(), qFloor(designSize * factor));
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                // Whole: as wide and high as its text takes.
                QVERIFY2(label->size() == label->sizeHint(), qPrintable(name));
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                QVERIFY2(room.width() >= button->fontMetrics().horizontalAdvance(button->text()),
                         qPrintable(name));
            }
            QVERIFY2(qAbs(widget->width() - b.width * factor) <= b.width * factor / 6 + 2,
                     qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(widget->width())));
            QVERIFY2(client.contains(widget->geometry()), qPrintable(name));
            for (const QWidget* other : placed) {
                QVERIFY2(!other->geometry().intersects(widget->geometry()),
                         qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
            }
            placed.append(widget);
        }
    }

    // Tab from the first field to the last button at 200 %: each comes into view.
    void tabShowsEachInTurnAt200() {
        zoomTo(200);
        QTRY_VERIFY(fullyShown(QApplication::focusWidget()));
        QStringList reached;
        for (int step = 0; step < 24; ++step) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QTRY_VERIFY2(fullyShown(focused),
                         qPrintable(focused->objectName() + " is out of view"));
            reached.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(reached.first(), QStringLiteral("Edit1"));
        QCOMPARE(reached.last(), QStringLiteral("Button8"));
        QCOMPARE(reached.size(), 24);
    }

    // A verdict box and an error box, at 100 % and at 200 %: the text grows with the form.
    void boxesGrowWithTheForm() {
        const auto boxTextHeights = [this] {
            ModalBoxRecorder recorder;
            component<answer_field::AnswerField>("Edit2")->setText(QStringLiteral("10"));
            component<QPushButton>("Button2")->click();
            component<answer_field::AnswerField>("Edit2")->clear();
            component<QPushButton>("Button2")->click();
            return recorder.boxes;
        };
        const QList<SeenBox> designed = boxTextHeights();
        zoomTo(200);
        const QList<SeenBox> zoomed = boxTextHeights();
        QCOMPARE(designed.size(), 2);
        QCOMPARE(zoomed.size(), 2);
        for (qsizetype i = 0; i < designed.size(); ++i) {
            QCOMPARE(zoomed[i].text, designed[i].text);
            QVERIFY2(zoomed[i].textGeometry.height() >= 1.8 * designed[i].textGeometry.height(),
                     qPrintable(QStringLiteral("%1: %2 px high, %3 at 100 %")
                                    .arg(zoomed[i].text)
                                    .arg(zoomed[i].textGeometry.height())
                                    .arg(designed[i].textGeometry.height())));
        }
    }

    void backAt100IsTheDesign() {
        // On a button, whose focus frame does not blink as a field's text cursor does.
        QWidget* button = component("Button1");
        button->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QWidget* client = m_area->widget();
        const QImage designed = client->grab().toImage();
        zoomTo(300);
        press(Qt::Key_0);
        QCOMPARE(m_form->zoomPercent(), 100);
        QTRY_COMPARE(client->size(), designed.size() / m_form->devicePixelRatioF());
        QCOMPARE(client->grab().toImage(), designed);
    }
};

QUIZ_TEST_MAIN(Form1ZoomTest)
#include "tst_form1_zoom.moc"
