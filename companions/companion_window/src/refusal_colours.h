// How a refused coefficient is marked, in colours taken from the palette: the student's own text
// readable on the field's tint, the border seen against the page and the tint, and the reason
// under the fields readable on the page.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace companion_window {

struct RefusalColours {
    QColor text;
    QColor background;
    QColor border;
    QColor reason;
};

RefusalColours refusalColours(const QPalette& palette);
// A field's style sheet, which marks it while its property "invalid" is true.
QString refusedFieldStyle(const RefusalColours& colours);

}  // namespace companion_window
