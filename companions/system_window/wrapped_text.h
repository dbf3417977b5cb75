// Text wrapped to the width it is given, at spaces or, where a word is longer than a line, as a
// long fraction of thousands of digits is, anywhere inside it; so it never widens its window.
// Lines of the text are separated by "\n". Its height is computed once per width, which keeps a
// page of steps quick to build and resize.
#pragma once

#include <QHash>
#include <QList>
#include <QTextLayout>
#include <QWidget>
#include <optional>

#include "companions/system_window/long_word_lines.h"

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
    // Breaks the text into lines `width` wide; returns their height.
    int layOut(int width) const;

    QString m_text;
    mutable QTextLayout m_layout;
    std::optional<LongWordLines> m_longLines;  // in place of m_layout for a text with a long word
    mutable QList<TextSpan> m_lines;
    mutable int m_laidOutWidth = -1;
    mutable QHash<int, int> m_heights;  // by width, since a layout asks for a few widths in turn
};

}  // namespace companions
