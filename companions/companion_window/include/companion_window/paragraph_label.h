// A word-wrapped label that measures its text once for each width and each state: a window's
// layouts ask a wrapped label its sizes and its height for a width many times while they settle,
// and a label shapes its whole text anew for each answer. The answers are the label's own; it is
// drawn, and told to screen readers, as a label.
#pragma once

#include <QHash>
#include <QLabel>
#include <optional>

namespace companion_window {

class ParagraphLabel : public QLabel {
public:
    ParagraphLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    // What the label measures its text by, beside the font's resolution on the screen.
    struct Measure {
        QString text;
        QFont font;
        QMargins contents;
        int margin;
        int indent;
        Qt::Alignment alignment;
        bool wordWrap;
        int maximumWidth;
        QSizePolicy policy;
        bool operator==(const Measure&) const = default;
    };
    Measure measure() const;
    // Forgets the sizes measured in another state.
    void keepCurrent() const;

    mutable std::optional<Measure> m_measured;
    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSizeHint;
    mutable QHash<int, int> m_heights;
};

}  // namespace companion_window
