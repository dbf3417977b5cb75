/*
 * Stops the text cursor's blinking after a spell without input and resumes it at the next key,
 * click, input method event or wheel turn. A filter on the application sees the input, and each
 * such event restarts a single-shot timer whose timeout sets the flash time to 0.
 */
#include "quiz/cursor_blink.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace quiz {
namespace {

class BlinkPause : public QObject {
public:
    explicit BlinkPause(QApplication& application)
        : QObject(&application), m_flashTime(QApplication::cursorFlashTime()) {
        m_idle.setSingleShot(true);
        m_idle.setInterval(CursorBlinkStopsAfter);
        connect(&m_idle, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
        m_idle.start();
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::InputMethod:
            case QEvent::Wheel:
                // Zero marks the paused state, so ordinary typing does not set the flash time
                // again on every key.
                if (QApplication::cursorFlashTime() == 0) {
                    QApplication::setCursorFlashTime(m_flashTime);
                }
                m_idle.start();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The desktop's own, restored whenever the student goes on.
    const int m_flashTime;
    QTimer m_idle;
};

}  // namespace

void pauseCursorBlinkWhenIdle(QApplication& application) {
    // The application is its parent and deletes it.
    new BlinkPause(application);
}

}  // namespace quiz
