#include "refusal_colours.h"

#include "companion_window/contrast.h"

namespace companion_window {
namespace {

// On a light page, these: a red border and reason and a pale pink field.
const QColor BorderTint(0xc6, 0x28, 0x28);
const QColor ReasonTint(0xb7, 0x1c, 0x1c);
constexpr double BackgroundShare = 0.1;  // of the border's red in the field's base

}  // namespace

RefusalColours refusalColours(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor page = palette.color(QPalette::Window);
    const QColor background = withContrast(
        mixed(palette.color(QPalette::Base), BorderTint, BackgroundShare), {text}, TextContrast);
    return {text, background, withContrast(BorderTint, {page, background}, MarkContrast),
            withContrast(ReasonTint, {page}, TextContrast)};
}

QString refusedFieldStyle(const RefusalColours& colours) {
    return QStringLiteral(
               "QLineEdit[invalid=\"true\"] { border: 2px solid %1; "
               "background-color: %2; color: %3; }")
        .arg(colours.border.name(), colours.background.name(), colours.text.name());
}

}  // namespace companion_window
