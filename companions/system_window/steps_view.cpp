#include "companions/system_window/steps_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstddef>
#include <cstdlib>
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
// the block is wider than the page. The bar is made only for such a block: a page has dozens of
// blocks, and a scroll area for each made solving visibly slower.
class BlockArea : public QWidget {
public:
    explicit BlockArea(FormulaView* block) : m_block(block) {
        block->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setBackgroundRole(QPalette::Base);
        fitHeight();
    }

    // Any width will do: what does not fit scrolls.
    QSize sizeHint() const override { return {0, height()}; }
    QSize minimumSizeHint() const override { return {0, height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        fitHeight();
    }

    // Sideways turns of the wheel scroll the block; the others scroll the page.
    void wheelEvent(QWheelEvent* event) override {
        const QPoint delta = event->angleDelta();
        if (m_bar && m_bar->isVisible() && std::abs(delta.x()) > std::abs(delta.y()))
            QCoreApplication::sendEvent(m_bar, event);
        else
            event->ignore();
    }

private:
    void fitHeight() {
        const QSize block = m_block->sizeHint();
        m_block->resize(block);
        const bool scrolls = block.width() > width();
        if (scrolls && !m_bar) {
            m_bar = new QScrollBar(Qt::Horizontal, this);
            connect(m_bar, &QScrollBar::valueChanged, m_block,
                    [this](int value) { m_block->move(-value, 0); });
        }
        int bar = 0;
        if (m_bar) {
            m_bar->setVisible(scrolls);
            m_bar->setRange(0, scrolls ? block.width() - width() : 0);
            m_bar->setPageStep(width());
            m_bar->setSingleStep(fontMetrics().averageCharWidth() * 3);
            bar = scrolls ? m_bar->sizeHint().height() : 0;
            m_bar->setGeometry(0, block.height(), width(), bar);
        }
        const int wanted = block.height() + bar;
        if (height() != wanted) setFixedHeight(wanted);
    }

    FormulaView* m_block;
    QScrollBar* m_bar = nullptr;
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
                row->addWidget(new BlockArea(view));
                page->addLayout(row);
            }
        }
    }
    showPage(page);
}

}  // namespace companions
