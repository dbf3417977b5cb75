#include "companions/system_window/steps_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstddef>
#include <utility>

#include "companions/linear/worded_steps.h"
#include "companions/system_window/formula_view.h"
#include "companions/system_window/wrapped_text.h"

namespace companions {
namespace {

constexpr const char* Placeholder = "A resolução passo a passo aparece aqui.";
// The mathematics is set a little larger than the sentences, as the thing to read closely.
constexpr qreal MathScale = 1.15;

// Holds one block of mathematics; as tall as the block, with a scroll bar of its own only when
// the block is wider than the page.
class BlockArea : public QScrollArea {
public:
    BlockArea(FormulaView* block, QWidget* parent) : QScrollArea(parent) {
        setWidget(block);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setBackgroundRole(QPalette::Base);
        fitHeight();
    }

    // Any width will do: what does not fit scrolls.
    QSize sizeHint() const override { return {0, height()}; }
    QSize minimumSizeHint() const override { return {0, height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fitHeight();
    }

private:
    void fitHeight() {
        const bool scrolls = widget()->sizeHint().width() > viewport()->width();
        const int bar = scrolls ? horizontalScrollBar()->sizeHint().height() : 0;
        const int wanted = widget()->sizeHint().height() + bar;
        if (height() != wanted) setFixedHeight(wanted);
    }
};

}  // namespace

StepsView::StepsView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("StepsView"));
    setAccessibleName(QStringLiteral("Resolução passo a passo"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Base);
    clear();
}

QVBoxLayout* StepsView::newPage() {
    auto* page = new QWidget;
    page->setBackgroundRole(QPalette::Base);
    return new QVBoxLayout(page);
}

// Shown once filled, so that the page is laid out once.
void StepsView::showPage(QVBoxLayout* page) {
    page->addStretch(1);
    delete takeWidget();
    setWidget(page->parentWidget());
}

void StepsView::clear() {
    QVBoxLayout* page = newPage();
    auto* placeholder = new QLabel(QString::fromUtf8(Placeholder));
    placeholder->setForegroundRole(QPalette::PlaceholderText);
    page->addWidget(placeholder);
    showPage(page);
}

void StepsView::showSteps(const linear::Solution& solution) {
    QVBoxLayout* page = newPage();
    const int indent = fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    QFont headingFont = font();
    headingFont.setBold(true);
    QFont mathFont = font();
    mathFont.setPointSizeF(mathFont.pointSizeF() * MathScale);
    for (linear::WordedSection& section : linear::wordedSteps(solution)) {
        auto* heading = new WrappedText(QString::fromStdString(section.heading));
        heading->setFont(headingFont);
        if (page->count() > 0) page->addSpacing(indent / 2);
        page->addWidget(heading);
        for (std::size_t i = 0; i < section.steps.size(); ++i) {
            linear::WordedStep& step = section.steps[i];
            page->addWidget(new WrappedText(QStringLiteral("%1. ").arg(i + 1) +
                                            QString::fromStdString(step.sentence)));
            for (linear::Block& block : step.blocks) {
                auto* row = new QHBoxLayout;
                row->addSpacing(indent);
                auto* view = new FormulaView(std::move(block));
                view->setFont(mathFont);
                row->addWidget(new BlockArea(view, nullptr));
                page->addLayout(row);
            }
        }
    }
    showPage(page);
}

}  // namespace companions
