#include "desktop/scrolling_when_smaller.h"

#include <QApplication>
#include <QScrollArea>

namespace desktop {
namespace {

// Left in sight around a part the focus goes to, so that its frame shows too.
constexpr int FocusMargin = 8;

}  // namespace

QScrollArea* scrollingWhenSmaller(QWidget* client) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The keyboard goes from field to button as before; the area itself never takes the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(client);
    // The whole of a part that takes the focus comes into sight, however the focus came: the
    // area's own Tab handling shows only a field's text cursor, which in an empty right-aligned
    // field is at the end where nothing is typed. A part larger than the view, such as a page of
    // steps, stays where it is if some of it is in sight, and otherwise comes in from its top
    // left corner: it then shows the place it reads from itself.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (!now || !area->widget()->isAncestorOf(now)) return;
        const QSize view = area->viewport()->size();
        QRect place(now->mapTo(area->widget(), QPoint()), now->size());
        if (now->width() > view.width() || now->height() > view.height()) {
            const QRect shown(-area->widget()->pos(), view);
            if (shown.intersects(place)) return;
            place.setSize(
                place.size().boundedTo((view - QSize(2, 2) * FocusMargin).expandedTo(QSize(1, 1))));
        }
        area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + FocusMargin,
                            place.height() / 2 + FocusMargin);
    });
    return area;
}

}  // namespace desktop
