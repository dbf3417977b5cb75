// Form1's first frame is the one the plain way of building it draws: labels that size themselves
// with QLabel::adjustSize and lay their text out again to paint it, and no change of the
// application's font while building. Run at several QT_SCALE_FACTOR values.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "desktop/qt_text.h"
#include "quiz/captions.h"
#include "quiz/form1.h"
#include "quiz/form1_design.h"
#include "quiz_test_main.h"

using namespace quiz;

namespace {

// The window as a form is usually built: each widget in turn, at its place in the design.
std::unique_ptr<QMainWindow> plainForm1() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(desktop::toQString(Form1Caption));
    window->setFont(designFont(DesignFontPixelSize));
    auto* client = new QWidget(window.get());
    window->setCentralWidget(client);
    for (const Component& component : Form1Design) {
        const QRect bounds(component.bounds.left, component.bounds.top, component.bounds.width,
                           component.bounds.height);
        const QString caption = desktop::toQString(captionOf(component.name));
        switch (component.kind) {
            case Kind::Label: {
                auto* label = new QLabel(caption, client);
                label->setTextFormat(Qt::PlainText);
                if (component.name == "Label23") {
                    label->setFont(designFont(HeadingFontPixelSize));
                }
                label->move(bounds.topLeft());
                label->adjustSize();
                break;
            }
            case Kind::Edit:
                (new QLineEdit(client))->setGeometry(bounds);
                break;
            case Kind::Button: {
                auto* button = new QPushButton(caption, client);
                button->setAutoDefault(true);
                button->setGeometry(bounds);
                break;
            }
            case Kind::MenuBar:
                window->menuBar();
                break;
            case Kind::Menu:
                window->menuBar()->addMenu(desktop::toQString(component.caption));
                break;
            case Kind::MenuItem:
                window->menuBar()->actions().constLast()->menu()->addAction(
                    desktop::toQString(component.caption));
                break;
        }
    }
    return window;
}

// The window's frame as shown, without the text cursor, whose blinking no frame may depend on.
QImage frame(QMainWindow& window) {
    window.resize(Form1Bounds.width, Form1Bounds.height);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {};
    }
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    return window.grab().toImage();
}

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First, while nothing else has drawn: the start reads its images as PNG by name, where
    // guessing their format would load every image plug-in to look at them.
    void startLoadsNoImagePlugIn() {
#if defined(Q_OS_LINUX)
        TForm1 form;
        QVERIFY(!frame(form).isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QByteArrayList plugIns;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/")) {
                plugIns.append(line.mid(line.lastIndexOf(' ') + 1));
            }
        }
        QVERIFY2(plugIns.isEmpty(), plugIns.join(", ").constData());
#else
        QSKIP("Which libraries are mapped is read from /proc on Linux.");
#endif
    }

    // The menu bar's extension button keeps the arrow Fusion gives it.
    void menuBarExtensionArrow() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon arrow =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!expected.availableSizes().isEmpty());
        QCOMPARE(arrow.availableSizes(), expected.availableSizes());
        for (const QSize& size : expected.availableSizes()) {
            QCOMPARE(arrow.pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
    }

    void sameFrameAsThePlainWay() {
        TForm1 form;
        const QImage quiz = frame(form);
        form.close();
        const std::unique_ptr<QMainWindow> plain = plainForm1();
        const QImage reference = frame(*plain);
        QVERIFY(!reference.isNull());
        QCOMPARE(quiz.size(), reference.size());
        if (quiz != reference) {
            const QString dumps = QDir::temp().filePath(QStringLiteral("first_frame_%1.png"));
            quiz.save(dumps.arg(QStringLiteral("quiz")));
            reference.save(dumps.arg(QStringLiteral("plain")));
            QFAIL(qPrintable(QStringLiteral("the frames differ; see ") + dumps.arg("*")));
        }
    }

    // Form1 is built in its design font; the boxes and menus it opens afterwards keep the
    // desktop's.
    void desktopFontAfterBuilding() {
        const QFont before = QApplication::font();
        const QFont boxFont = QApplication::font("QMessageBox");
        TForm1 form;
        QCOMPARE(QApplication::font(), before);
        QCOMPARE(QApplication::font("QMessageBox"), boxFont);
        const auto* menu = form.findChild<QMenu*>(QStringLiteral("Programas1"));
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->font(), QApplication::font(menu));
        QCOMPARE_NE(menu->font(), form.font());
    }
};

QUIZ_TEST_MAIN(FirstFrameTest)
#include "tst_first_frame.moc"
