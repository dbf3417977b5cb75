#include "window/application_setup.h"

#include <QApplication>
#include <QStyleFactory>
#include <array>

#include "window/application_title.h"
#include "window/cursor_blink.h"

namespace ui {
namespace {

// Sizes rendered from icons/quizmara.svg; each lives in the MAINICON resource as
// :/icons/<size>/quizmara.png. Larger sizes would cost start-up time: Qt decodes every one.
constexpr std::array MainIconSizes{16, 24, 32, 48};

}  // namespace

void SetUpApplication(QApplication& application) {
    application.setApplicationName(ApplicationTitle(QApplication::applicationFilePath()));
    application.setWindowIcon(MainIcon());
    // The design fixes every field and button in pixels; Fusion draws the same thin frames on every
    // desktop, where desktop styles with wider padding would clip the texts.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PauseCursorBlinkWhenIdle(application);
}

QIcon MainIcon() {
    QIcon icon;
    for (const int size : MainIconSizes) {
        icon.addFile(QStringLiteral(":/icons/%1/quizmara.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace ui
