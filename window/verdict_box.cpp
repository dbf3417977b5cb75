#include "window/verdict_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ui {
namespace {

// A dialog frame: a title and a close box, nothing to minimize, maximize or resize.
constexpr Qt::WindowFlags VerdictBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Sized by the text's own wrapping rather than QLabel's, which narrows short texts to look
// balanced and would break a one-line verdict in two.
QLabel* MessageLabel(const QString& message, int wrapWidth) {
    auto* label = new QLabel(message);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, wrapWidth, QWIDGETSIZE_MAX),
                                                           Qt::TextWordWrap, message);
    label->setFixedSize(needed.size());
    return label;
}

}  // namespace

void ShowVerdictMessage(QWidget* parent, const QString& message) {
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen->geometry();

    QDialog box(parent, VerdictBoxFlags);
    box.setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MessageLabel(message, screenArea.width() / 2));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // Polished and given its platform window now rather than when shown, so that the size it is
    // centred by is the size it shows, frame included where the platform already knows the frame.
    box.ensurePolished();
    box.adjustSize();
    box.winId();
    QRect frame(QPoint(), box.frameGeometry().size());
    frame.moveCenter(screenArea.center());
    box.move(frame.topLeft());
    box.exec();
}

}  // namespace ui
