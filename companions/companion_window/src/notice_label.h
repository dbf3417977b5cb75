// A label that a screen reader speaks whenever it shows a message, as a notification: the
// window's account of fields that do not read, which appears where no focus goes, and what a
// button or key did where nothing on the screen says it.
#pragma once

#include <QLabel>

namespace companion_window {

class NoticeLabel : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget* parent = nullptr);

    // Shows `message`, spoken again even when the label already showed it; screen readers are
    // given `spoken`, the message in words they read without naming its marks.
    void announce(const QString& message, const QString& spoken);
    // Speaks `spoken` and shows nothing: for a label that no layout places, which shows no text.
    void say(const QString& spoken);
    void dismiss();
    // What screen readers are given as the label's text.
    QString spokenText() const { return m_spoken; }

private:
    void showAnew();

    QString m_spoken;
};

}  // namespace companion_window
