#include "quiz/verdict_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#include "desktop/frame_margins.h"
#include "form_zoom.h"

namespace quiz {
namespace {

// A dialog frame: a title and a close box, nothing to minimize, maximize or resize.
constexpr Qt::WindowFlags VerdictBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The box a verdict is shown in, which screen readers take for an alert, as Qt's message box: of a
// dialog, Orca reads only the labels of three words or more, and "Parabéns" would go unsaid.
class VerdictBox : public QDialog {
    Q_OBJECT

public:
    VerdictBox(QWidget* parent, const QString& message)
        : QDialog(parent, VerdictBoxFlags), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// As Qt's message box answers: named by its title, its message as its value.
class AccessibleVerdictBox : public QAccessibleWidget {
public:
    explicit AccessibleVerdictBox(VerdictBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? static_cast<VerdictBox*>(widget())->message()
                                          : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* verdictBoxInterface(const QString&, QObject* object) {
    if (auto* box = qobject_cast<VerdictBox*>(object)) {
        return new AccessibleVerdictBox(box);
    }
    return nullptr;
}

// Sized by the text's own wrapping rather than QLabel's, which narrows short texts to look
// balanced and would break a one-line verdict in two.
QLabel* messageLabel(const QString& message, int wrapWidth, qreal zoom) {
    auto* label = new QLabel(message);
    zoomFonts(*label, zoom);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, wrapWidth, QWIDGETSIZE_MAX),
                                                           Qt::TextWordWrap, message);
    label->setFixedSize(needed.size());
    return label;
}

// Where the window manager states the frame it gives the box, the client area is placed by it;
// elsewhere Qt's frame geometry is the frame.
void centreFrame(QWidget& box, QPoint centre) {
    const std::optional<QMargins> margins = desktop::windowManagerFrameMargins(*box.windowHandle());
    if (!margins) {
        QRect frame(QPoint(), box.frameGeometry().size());
        frame.moveCenter(centre);
        box.move(frame.topLeft());
        return;
    }
    // The box's fixed size, not its geometry, which may be a transient one announced while the
    // manager frames it.
    QRect frame(QPoint(), box.minimumSize().grownBy(*margins));
    frame.moveCenter(centre);
    box.setGeometry(frame.marginsRemoved(*margins));
}

// A manager that could not state the frame beforehand has framed the box by the time it is
// exposed; then the box is centred again, once.
class CentreOnceFramed : public QObject {
public:
    CentreOnceFramed(QWidget& box, QPoint centre) : m_box(box), m_centre(centre) {
        m_box.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::Expose && m_box.windowHandle()->isExposed()) {
            window->removeEventFilter(this);
            centreFrame(m_box, m_centre);
        }
        return false;
    }

private:
    QWidget& m_box;
    QPoint m_centre;
};

}  // namespace

void ShowVerdictMessage(QWidget* parent, const QString& message) {
    static const bool accessible = [] {
        QAccessible::installFactory(verdictBoxInterface);
        return true;
    }();
    Q_UNUSED(accessible);
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen->geometry();

    VerdictBox box(parent, message);
    box.setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // In the window's zoom, wrapped at the same width.
    const qreal zoom = zoomFactorOf(parent);
    layout->addWidget(messageLabel(message, screenArea.width() / 2, zoom));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    zoomFonts(*ok, zoom);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // Polished and given its platform window now rather than when shown, so that the size it is
    // centred by is the size it shows, frame included where the platform already knows the frame.
    box.ensurePolished();
    box.adjustSize();
    box.winId();
    centreFrame(box, screenArea.center());
    const CentreOnceFramed centring(box, screenArea.center());
    box.exec();
}

void AwaitActiveAgain(QWidget& window) {
    // A second, for a platform that never says the window is active again.
    constexpr int LongestWaitMs = 1000;
    // Only a screen reader hears of the race; without one, no platform's activation is awaited.
    if (!QAccessible::isActive() || window.isActiveWindow() || !window.isVisible()) {
        return;
    }
    QEventLoop loop;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, &window] {
        if (window.isActiveWindow()) {
            loop.quit();
        }
    });
    QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
    // Keys and clicks wait for the next box, as they would while a box is open: a press of a
    // button now would start a second check inside this one.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quiz

#include "verdict_box.moc"
