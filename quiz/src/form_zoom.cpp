#include "form_zoom.h"

#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "quiz/form1.h"

namespace quiz {

int zoomStep(int percent, int steps) {
    const auto* at = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    const auto index =
        std::clamp<std::ptrdiff_t>((at - ZoomSteps.begin()) + steps, 0, std::ssize(ZoomSteps) - 1);
    return ZoomSteps[static_cast<std::size_t>(index)];
}

QFont zoomedFont(QFont font, qreal factor) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(static_cast<int>(std::floor(font.pixelSize() * factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

qreal zoomFactorOf(const QWidget* widget) {
    const auto* form = widget != nullptr ? qobject_cast<const TForm1*>(widget->window()) : nullptr;
    return form != nullptr ? form->zoomPercent() / 100.0 : 1.0;
}

// Every font is read before any is set: a widget given its font passes it on to the widgets in it
// that take their parent's, which would then be grown twice.
void zoomFonts(QWidget& box, qreal factor) {
    if (factor == 1.0) {
        return;
    }
    std::vector<std::pair<QWidget*, QFont>> fonts{{&box, zoomedFont(box.font(), factor)}};
    for (QWidget* widget : box.findChildren<QWidget*>()) {
        fonts.emplace_back(widget, zoomedFont(widget->font(), factor));
    }
    for (auto& [widget, font] : fonts) {
        widget->setFont(font);
    }
}

void addZoomKeys(TForm1& form) {
    const auto step = [&form](int steps) {
        form.setZoomPercent(zoomStep(form.zoomPercent(), steps));
    };
    // Ctrl with "=" too: the key that bears "+" on many layouts, pressed without Shift.
    for (const QKeySequence& larger :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        QObject::connect(new QShortcut(larger, &form), &QShortcut::activated, &form,
                         [step] { step(1); });
    }
    QObject::connect(new QShortcut(QKeySequence::ZoomOut, &form), &QShortcut::activated, &form,
                     [step] { step(-1); });
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &form),
                     &QShortcut::activated, &form, [&form] { form.setZoomPercent(100); });
}

namespace {

constexpr int WheelNotch = 120;

}  // namespace

int takeWholeNotches(int& turned) {
    const int notches = turned / WheelNotch;
    turned -= notches * WheelNotch;
    return notches;
}

}  // namespace quiz
