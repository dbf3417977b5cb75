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

void StepsView::clear() {
    delete takeWidget();
    m_page = new QWidget;
    m_page->setBackgroundRole(QPalette::Base);
    m_layout = new QVBoxLayout(m_page);
    m_placeholder = new QLabel(QString::fromUtf8(Placeholder), m_page);
    m_placeholder->setForegroundRole(QPalette::PlaceholderText);
    m_layout->addWidget(m_placeholder);
    m_layout->addStretch(1);
    setWidget(m_page);
}

bool StepsView::isEmpty() const {
    return m_placeholder != nullptr;
}

void StepsView::showSteps(const linear::Solution& solution) {
    delete takeWidget();
    m_page = new QWidget;
    m_page->setBackgroundRole(QPalette::Base);
    m_layout = new QVBoxLayout(m_page);
    m_placeholder = nullptr;
    const int indent = fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    QFont headingFont = font();
    headingFont.setBold(true);
    QFont mathFont = font();
    mathFont.setPointSizeF(mathFont.pointSizeF() * MathScale);
    for (linear::WordedSection& section : linear::wordedSteps(solution)) {
        auto* heading = new WrappedText(QString::fromStdString(section.heading), m_page);
        heading->setFont(headingFont);
        if (m_layout->count() > 0) m_layout->addSpacing(indent / 2);
        m_layout->addWidget(heading);
        for (std::size_t i = 0; i < section.steps.size(); ++i) {
            linear::WordedStep& step = section.steps[i];
            m_layout->addWidget(new WrappedText(
                QStringLiteral("%1. ").arg(i + 1) + QString::fromStdString(step.sentence), m_page));
            for (linear::Block& block : step.blocks) {
                auto* row = new QHBoxLayout;
                row->addSpacing(indent);
                auto* view = new FormulaView(std::move(block));
                view->setFont(mathFont);
                row->addWidget(new BlockArea(view, m_page));
                m_layout->addLayout(row);
            }
        }
    }
    m_layout->addStretch(1);
    setWidget(m_page);
}

}  // namespace companions
