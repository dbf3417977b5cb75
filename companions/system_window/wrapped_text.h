// Text wrapped to the width it is given, at spaces or, where a word is longer than a line, as a
// long fraction of thousands of digits is, anywhere inside it; so it never widens its window.
// Lines of the text are separated by "\n". It is laid out once per width, which keeps a page of
// steps quick to build and resize.
#pragma once

#include <QTextLayout>
#include <QWidget>

namespace companions {

class WrappedText : public QWidget {
    Q_OBJECT

public:
    explicit WrappedText(const QString& text = QString(), QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void reset();

    QString m_text;
    mutable QTextLayout m_layout;
    mutable int m_laidOutWidth = -1;
    mutable int m_height = 0;
};

}  // namespace companions
