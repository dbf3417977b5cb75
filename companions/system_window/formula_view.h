// One block of mathematics of a step, typeset as on the board: fractions stacked, the columns
// of a system aligned, the equations an operation changed highlighted and the operation written
// beside them, a determinant between bars, equalities aligned at "=". It paints with the
// widget's font at any scale; its accessible name is the block's plain text.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include "companions/linear/worded_steps.h"

namespace companions {

class FormulaView : public QWidget {
    Q_OBJECT

public:
    struct TextExtent {
        qreal advance;
        qreal ascent;
        qreal descent;
    };

    explicit FormulaView(linear::Block block, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    linear::Block m_block;
    mutable QSize m_size;  // laid out once for the current font
    mutable QHash<QString, TextExtent> m_advances;
};

}  // namespace companions
