// Form1 keeps its design font and places whatever font the desktop gives the application: the one
// a platform theme sets at start (run under qt6ct with a large general font), and one the desktop
// changes while the quiz runs, for the whole application or for particular kinds of widget.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <cstdio>

#include "desktop/font_configuration_load.h"
#include "desktop/qt_text.h"
#include "form1_fixture.h"
#include "quiz/application_setup.h"
#include "quiz/form1_design.h"

using namespace quiz;

namespace {

// The size of the general font the qt6ct run's configuration sets.
constexpr int ThemeFontPointSize = 16;

QFont largeDesktopFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(ThemeFontPointSize);
    return font;
}

// What differs from the design in `widget`, the component `component`, or an empty text.
QString designMismatch(const QWidget& widget, const Component& component) {
    const QFontInfo font(widget.font());
    const int designSize = component.name == "Label23" ? HeadingFontPixelSize : DesignFontPixelSize;
    if (font.family() != desktop::toQString(DesignFontFamily) || font.pixelSize() != designSize) {
        return QStringLiteral("drawn in %1 %2 px").arg(font.family()).arg(font.pixelSize());
    }
    const Bounds& b = component.bounds;
    if (component.kind == Kind::Label) {
        const auto& label = static_cast<const QLabel&>(widget);
        // As the design test allows: the substitute font takes about the design font's room.
        const int slack = component.name == "Label23" ? b.width / 6 : b.width / 8;
        if (label.pos() != QPoint(b.left, b.top) || label.size() != label.sizeHint() ||
            qAbs(label.width() - b.width) > qMax(2, slack)) {
            return QStringLiteral("at %1,%2 size %3x%4 for its text %5x%6")
                .arg(label.x())
                .arg(label.y())
                .arg(label.width())
                .arg(label.height())
                .arg(label.sizeHint().width())
                .arg(label.sizeHint().height());
        }
    } else if (widget.geometry() != QRect(b.left, b.top, b.width, b.height)) {
        return QStringLiteral("at %1,%2 size %3x%4")
            .arg(widget.x())
            .arg(widget.y())
            .arg(widget.width())
            .arg(widget.height());
    }
    return {};
}

}  // namespace

class DesktopFontTest : public Form1Fixture {
    Q_OBJECT

    QFont m_startFont;

    void verifyDesign() const {
        for (const Component& component : Form1Design) {
            if (component.kind != Kind::Label && component.kind != Kind::Edit &&
                component.kind != Kind::Button) {
                continue;
            }
            const auto* widget = m_form->findChild<QWidget*>(desktop::toQString(component.name));
            QVERIFY(widget != nullptr);
            const QString mismatch = designMismatch(*widget, component);
            QVERIFY2(mismatch.isEmpty(), qPrintable(desktop::toQString(component.name) +
                                                    QStringLiteral(" is ") + mismatch));
        }
        const QFontInfo menuBar(m_form->menuBar()->font());
        QCOMPARE(menuBar.family(), desktop::toQString(DesignFontFamily));
        QCOMPARE(menuBar.pixelSize(), DesignFontPixelSize);
    }

private Q_SLOTS:
    void initTestCase() { m_startFont = QApplication::font(); }

    // As the desktop's font was when the quiz started.
    void theDesktopsFontAtStart() { verifyDesign(); }

    void desktopFontChangedWhileRunning_data() {
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("the application's font") << QStringList();
        // As a platform theme sets fonts by kind of widget.
        QTest::newRow("fonts by kind of widget")
            << QStringList{"QWidget", "QLabel", "QPushButton", "QMenuBar", "QLineEdit"};
    }

    void desktopFontChangedWhileRunning() {
        QFETCH(QStringList, kinds);
        // Setting the application's font drops those by kind too.
        const auto restore = qScopeGuard([this] { QApplication::setFont(m_startFont); });
        if (kinds.isEmpty()) {
            QApplication::setFont(largeDesktopFont());
        }
        for (const QString& kind : kinds) {
            QApplication::setFont(largeDesktopFont(), kind.toLatin1().constData());
        }
        verifyDesign();
    }
};

int main(int argc, char* argv[]) {
    desktop::FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    // Under qt6ct the run means its configuration's font; without the theme it would prove nothing.
    if (qgetenv("QT_QPA_PLATFORMTHEME") == "qt6ct" &&
        QApplication::font().pointSize() != ThemeFontPointSize) {
        std::fprintf(stderr,
                     "Skipped: no qt6ct platform theme gave the application its %d-point font "
                     "(tools/ensure-packages test installs qt6ct)\n",
                     ThemeFontPointSize);
        return 77;
    }
    quiz::setUpApplication(application, fontConfiguration);
    DesktopFontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_font.moc"
