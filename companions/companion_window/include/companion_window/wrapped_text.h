// Text wrapped to the width it is given, at spaces or, where a word is longer than a line, as a
// long fraction of thousands of digits is, anywhere inside it; so it never widens its window.
// lines of the text are separated by "\n". Its height is computed once per width, which keeps
// it quick to show and to resize. It takes the keyboard's focus while it has text, so that it
// can be read, and shows its focus mark then.
#pragma once

#include <QHash>
#include <QWidget>
#include <optional>

#include "companion_window/wrapped_lines.h"

namespace companion_window {

class WrappedText : public QWidget {
    Q_OBJECT

public:
    explicit WrappedText(const QString& text = QString(), QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_lines->text(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reset(const QString& text);

    mutable std::optional<WrappedLines> m_lines;
    mutable QHash<int, int> m_heights;  // by width, since a layout asks for a few widths in turn
};

}  // namespace companion_window
