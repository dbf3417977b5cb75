#include "modal_box_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <optional>

#include "desktop/frame_margins.h"

namespace {

constexpr int PollMilliseconds = 5;

// The frame as the window manager drew it, which Qt's own frame geometry may not know yet.
QRect frameOnScreen(QWidget* box) {
    if (const std::optional<QMargins> margins =
            desktop::windowManagerFrameMargins(*box->windowHandle())) {
        return box->geometry().marginsAdded(*margins);
    }
    return box->frameGeometry();
}

SeenBox describe(QWidget* box) {
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.frameGeometry = frameOnScreen(box);
    seen.fixedSize = box->minimumSize() == box->maximumSize();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            seen.text = label->text();
            seen.textFormat = label->textFormat();
            seen.textGeometry = label->geometry();
        } else if (!label->pixmap().isNull()) {
            seen.showsPicture = true;
        }
    }
    if (const auto* messageBox = qobject_cast<QMessageBox*>(box)) {
        seen.icon = messageBox->icon();
        seen.textFormat = messageBox->textFormat();
    }
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        seen.buttons.append(button->text());
    }
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box)) {
        seen.accessibleRole = accessible->role();
        seen.accessibleName = accessible->text(QAccessible::Name);
        seen.accessibleValue = accessible->text(QAccessible::Value);
    }
    return seen;
}

}  // namespace

ModalBoxRecorder::ModalBoxRecorder(Qt::Key closeKey) : m_closeKey(closeKey) {
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxRecorder::poll);
    m_timer.start(PollMilliseconds);
}

void ModalBoxRecorder::poll() {
    QPointer<QWidget> box = QApplication::activeModalWidget();
    // Under a window manager a box is framed and placed only by the time it is exposed.
    if (box.isNull() || !box->isVisible() || !box->windowHandle()->isExposed()) {
        return;
    }
    boxes.append(describe(box));
    QTest::keyClick(box->windowHandle(), m_closeKey);
    boxes.last().closedByKey = box.isNull() || !box->isVisible();
    if (!boxes.last().closedByKey) {
        // End the box anyway, so that the fault fails the test instead of hanging it.
        if (auto* dialog = qobject_cast<QDialog*>(box.data())) {
            dialog->done(QDialog::Rejected);
        } else {
            box->close();
        }
    }
}
