#include "window/application_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QStyleFactory>
#include <array>

#include "window/application_title.h"
#include "window/cursor_blink.h"
#include "window/platform.h"

namespace ui {
namespace {

// Sizes rendered from icons/quizmara.svg; each lives in the MAINICON resource as
// :/icons/<size>/quizmara.png. Larger sizes would cost start-up time: Qt decodes every one.
constexpr std::array MainIconSizes{16, 24, 32, 48};

}  // namespace

void SetUpApplication(QApplication& application, FontConfigurationLoad& fontConfiguration) {
    application.setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
    application.setWindowIcon(MainIcon());
    // Names the launcher entry, so Wayland's app id and the desktop's grouping find its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quizmara.Quizmara"));
    // The design fixes every field and button in pixels; Fusion draws the same thin frames on every
    // desktop, where desktop styles with wider padding would clip the texts.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The design's substitute font comes with the program, so captions take the room the design
    // gives them on desktops without it. It is read in place, from the uncompressed resource.
    fontConfiguration.wait();
    const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(font.data()), static_cast<qsizetype>(font.size())));
    PauseCursorBlinkWhenIdle(application);
}

QIcon MainIcon() {
    QIcon icon;
    for (const int size : MainIconSizes) {
        // Read as PNG, Qt's own reader, and nothing else: guessing the format would load every
        // image plug-in to look at the file first.
        QImageReader reader(QStringLiteral(":/icons/%1/quizmara.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace ui
