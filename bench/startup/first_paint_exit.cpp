#include "first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued, so the paint and the flush of the frame to the screen finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void QuitAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintWatcher(&window));
}
