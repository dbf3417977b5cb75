#include "quiz/application_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>

#include "desktop/font_configuration_load.h"
#include "desktop/png_icon.h"
#include "quiz/application_title.h"
#include "quiz/cursor_blink.h"
#include "quiz_style.h"

namespace quiz {

void setUpApplication(QApplication& application,
                      desktop::FontConfigurationLoad& fontConfiguration) {
    application.setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
    application.setWindowIcon(mainIcon());
    // Names the launcher entry, so Wayland's app id and the desktop's grouping find its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quizmara.Quizmara"));
    // The design fixes every field and button in pixels; desktop styles with wider padding would
    // clip the texts.
    application.setStyle(new QuizStyle);
    // The design's substitute font comes with the program, so captions take the room the design
    // gives them on desktops without it. It is read in place, from the uncompressed resource.
    fontConfiguration.wait();
    const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(font.data()), static_cast<qsizetype>(font.size())));
    pauseCursorBlinkWhenIdle(application);
}

// Sizes rendered from icons/quizmara.svg, each in the MAINICON resource. Larger sizes would cost
// start-up time: Qt decodes every one.
QIcon mainIcon() {
    return desktop::pngIcon(QStringLiteral(":/icons/%1/quizmara.png"), {16, 24, 32, 48});
}

}  // namespace quiz
