// The focus mark of the coefficient field that has the keyboard, drawn on the page just around
// the field: inside it, the style keeps its own frame and a refused field its red border, and the
// mark stands apart from both.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace companion_window {

class FieldFocusFrame : public QObject {
public:
    // Around the line edits on `page`, which leaves room around each.
    explicit FieldFocusFrame(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* now);
    QRect markRect(const QWidget* field) const;

    QWidget* m_page;
    QPointer<QWidget> m_field;  // the field marked
};

}  // namespace companion_window
