// A label that a screen reader speaks whenever it shows a message, as a notification: the
// window's account of fields that do not read, which appears where no focus goes.
#pragma once

#include <QLabel>

namespace companion_window {

class NoticeLabel : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget* parent = nullptr);

    // Shows `message`, spoken again even when the label already showed it.
    void announce(const QString& message);
    void dismiss();
};

}  // namespace companion_window
