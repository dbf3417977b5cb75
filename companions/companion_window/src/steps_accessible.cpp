/*
 * Registers a factory through which Qt gets a StepsDocument for a steps view. The document makes a
 * StepItem when a child is first asked for, hands it to Qt's registry and keeps its id until it
 * finds another page shown or is itself destroyed. An item holds just the view, a page number and
 * an index, and reads the view afresh at each call, so one held past a change of page reports
 * itself invalid instead of describing other content.
 */
#include "steps_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <cstddef>
#include <vector>

#include "steps_view.h"

namespace companion_window {
namespace {

// One item of the page shown when it was made; invalid once another page is shown.
class StepItem : public QAccessibleInterface {
public:
    StepItem(StepsView* view, unsigned page, std::size_t index)
        : m_view(view), m_page(page), m_index(index) {}

    bool isValid() const override {
        // The order matters: the QPointer turns null when the view is destroyed, and the index
        // means something only on the page it was made for.
        return m_view && m_view->pageNumber() == m_page && m_index < m_view->page().count();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? m_view->page().spokenText(m_index)
                                                      : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect shown = m_view->itemRect(m_index);
        // Accessible rectangles are in screen coordinates, so the view's are mapped.
        return {m_view->mapToGlobal(shown.topLeft()), shown.size()};
    }

    QAccessible::Role role() const override {
        if (!isValid()) return QAccessible::NoRole;
        switch (m_view->page().role(m_index)) {
            case StepsPage::Role::Heading:
                return QAccessible::Heading;
            case StepsPage::Role::Sentence:
                return QAccessible::StaticText;
            case StepsPage::Role::Block:
                return QAccessible::Equation;
            case StepsPage::Role::Picture:
                return QAccessible::Graphic;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // Set first, as the flags below test it before they touch the view, which may be gone.
        state.invalid = !isValid();
        state.focusable = !state.invalid;
        state.focused = !state.invalid && m_view->hasFocus() && m_view->currentItem() == m_index;
        state.offscreen = !state.invalid && !m_view->sight().intersects(m_view->itemRect(m_index));
        return state;
    }

private:
    QPointer<StepsView> m_view;
    unsigned m_page;
    std::size_t m_index;
};

class StepsDocument : public QAccessibleWidget {
public:
    explicit StepsDocument(StepsView* view) : QAccessibleWidget(view, QAccessible::Document) {}
    ~StepsDocument() override { release(); }

    int childCount() const override { return static_cast<int>(view()->page().count()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // The first request after a change of page drops the former page's items and makes one
        // empty slot per new item; 0 marks a slot whose interface is not made yet.
        if (m_page != view()->pageNumber()) {
            release();
            m_page = view()->pageNumber();
            m_children.assign(view()->page().count(), 0);
        }
        QAccessible::Id& id = m_children[static_cast<std::size_t>(index)];
        if (id == 0) {
            // The registry owns the interface from here on, so the id is kept and release gives it
            // back through deleteAccessibleInterface.
            id = QAccessible::registerAccessibleInterface(
                new StepItem(view(), m_page, static_cast<std::size_t>(index)));
        }
        return QAccessible::accessibleInterface(id);
    }

    QAccessibleInterface* focusChild() const override {
        const auto current = view()->currentItem();
        return view()->hasFocus() && current ? child(static_cast<int>(*current)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* item) const override {
        for (int index = 0; index < childCount(); ++index) {
            // Comparing pointers works because child returns the same interface for an index while
            // the page stays; the search makes the items it passes.
            if (child(index) == item) return index;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            // The point and the items' rectangles are both in screen coordinates.
            if (child(index)->rect().contains(x, y)) return child(index);
        }
        return nullptr;
    }

private:
    // The cast holds because the constructor takes nothing but a StepsView.
    StepsView* view() const { return static_cast<StepsView*>(widget()); }

    void release() const {
        for (const QAccessible::Id id : m_children) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
        m_children.clear();
    }

    // Mutable because Qt's const queries fill and clear them.
    mutable unsigned m_page = 0;
    mutable std::vector<QAccessible::Id> m_children;  // made as they are asked for
};

QAccessibleInterface* stepsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("companion_window::StepsView") && object &&
        object->isWidgetType())
        return new StepsDocument(static_cast<StepsView*>(object));
    // Null leaves other objects to Qt's other factories.
    return nullptr;
}

}  // namespace

void installStepsAccessibility() {
    // A local static is initialised once, so later calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(stepsFactory);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace companion_window
