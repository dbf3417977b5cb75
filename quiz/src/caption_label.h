// A label of Form1: one line of plain text, laid out once for its font. QLabel lays its text out
// to size itself and again on every paint; this one keeps the laid-out glyphs and draws them, in
// the same size, place and pixels.
#pragma once

#include <QLabel>
#include <QTextLayout>

namespace quiz {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    // Takes font as its own and its size from the caption laid out in it.
    CaptionLabel(const QString& caption, const QFont& font, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut();

    QTextLayout m_caption;
};

}  // namespace quiz
