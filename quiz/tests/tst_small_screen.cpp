// The quiz maximized on a real desktop, as the program shows it: on a school laptop's 1366×768
// screen at 150 % the design does not fit, and every field and button must still be reachable by
// the keyboard and by scrolling; on a screen with room for the design no scroll bar shows.
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <memory>

#include "answer_field/answer_field.h"
#include "modal_box_recorder.h"
#include "quiz/form1.h"
#include "quiz_test_main.h"

using namespace quiz;

namespace {

// The rectangle of `widget` on the screen, in the screen's coordinates.
QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    QScrollArea* m_area = nullptr;

    // Whether the student sees all of `widget`: inside the scrolled part in view, and that part
    // inside the screen.
    bool fullyShown(const QWidget* widget) const {
        const QRect viewport = onScreen(m_area->viewport());
        return viewport.contains(onScreen(widget)) &&
               m_form->screen()->availableGeometry().contains(viewport);
    }

    template <typename Widget>
    Widget* component(const char* name) const {
        return m_form->findChild<Widget*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void init() {
        m_form = std::make_unique<TForm1>();
        m_form->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        const QRect available = m_form->screen()->availableGeometry();
        // The window manager maximizes after mapping the window.
        QTRY_COMPARE(m_form->frameGeometry(), available);
        m_area = qobject_cast<QScrollArea*>(m_form->centralWidget());
        QVERIFY(m_area != nullptr);
        std::printf("screen %dx%d at scale %.2f, window %dx%d, client scrolls %d px down\n",
                    available.width(), available.height(), m_form->devicePixelRatio(),
                    m_form->width(), m_form->height(), m_area->verticalScrollBar()->maximum());
    }

    void cleanup() {
        m_form.reset();
        m_area = nullptr;
    }

    void windowInsideScreen() {
        QVERIFY(m_form->screen()->availableGeometry().contains(m_form->frameGeometry()));
    }

    // Tab from the first field to the last button: each one, taking the focus, comes into view.
    void tabShowsEachInTurn() {
        auto* first = component<answer_field::AnswerField>("Edit1");
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QStringList reached;
        for (int step = 0; step < 24; ++step) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QVERIFY2(fullyShown(focused), qPrintable(focused->objectName() + " is out of view"));
            reached.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QVERIFY(reached.contains("Edit8"));
        QVERIFY(reached.contains("Button4"));
        QCOMPARE(reached.last(), QStringLiteral("Button8"));
    }

    // Problem 5 answered with the mouse alone: scrolled to, typed into, pressed.
    void problem5ByMouse() {
        QScrollBar* bar = m_area->verticalScrollBar();
        bar->setValue(bar->maximum());
        auto* edit4 = component<answer_field::AnswerField>("Edit4");
        auto* edit8 = component<answer_field::AnswerField>("Edit8");
        auto* button4 = component<QPushButton>("Button4");
        for (QWidget* widget : {static_cast<QWidget*>(edit4), static_cast<QWidget*>(edit8),
                                static_cast<QWidget*>(button4)}) {
            QVERIFY2(fullyShown(widget), qPrintable(widget->objectName()));
        }
        QTest::mouseClick(edit4, Qt::LeftButton);
        QTest::keyClicks(edit4, QStringLiteral("65"));
        QTest::mouseClick(edit8, Qt::LeftButton);
        QTest::keyClicks(edit8, QStringLiteral("21"));
        ModalBoxRecorder recorder;
        QTest::mouseClick(button4, Qt::LeftButton);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text, QStringLiteral("Parabéns"));
    }

    // Scroll bars only where the design does not fit: on this run's screen it does at scale 1,
    // and there the client lies where it lay before it could scroll, filling the window below the
    // menu bar.
    void scrollBarsOnlyWhenSmaller() {
        const bool designFits = m_form->devicePixelRatio() == 1.0;
        QTRY_COMPARE(m_area->verticalScrollBar()->isVisible(), !designFits);
        QVERIFY(!m_area->horizontalScrollBar()->isVisible());
        if (designFits) {
            const QWidget* client = m_area->widget();
            QCOMPARE(client->mapTo(m_form.get(), QPoint(0, 0)),
                     QPoint(0, m_form->menuBar()->height()));
            QCOMPARE(client->size(), m_area->size());
        }
    }
};

QUIZ_TEST_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
