// Closes the modal boxes a test opens, and records what each showed.
//
// A modal box runs its own event loop, so the code that opened it only returns once it is closed.
// While a ModalBoxRecorder lives it looks for an active modal widget every few milliseconds,
// records it and presses closeKey in it, as the student would. A box that the key does not close is
// recorded as such and closed by force.
#pragma once

#include <QAccessible>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;  // of a QMessageBox; NoIcon for other boxes
    bool showsPicture = false;
    Qt::TextFormat textFormat = Qt::AutoText;
    QStringList buttons;
    QRect frameGeometry;
    QRect textGeometry;  // of the label holding the text, in the box
    bool fixedSize = false;
    // What a screen reader is told of the box.
    QAccessible::Role accessibleRole = QAccessible::NoRole;
    QString accessibleName;
    QString accessibleValue;
    bool closedByKey = false;
};

class ModalBoxRecorder : public QObject {
public:
    explicit ModalBoxRecorder(Qt::Key closeKey = Qt::Key_Return);

    QList<SeenBox> boxes;

private:
    void poll();

    Qt::Key m_closeKey;
    QTimer m_timer;
};
