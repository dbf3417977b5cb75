/*
 * Holds work beside its owner until accessibility turns active, then runs it. A request made while
 * accessibility is active runs its work directly; otherwise the observer is installed before the
 * entry is listed. List and observer are function-local statics, so each call shares them.
 */
#include "when_assistive_technology_asks.h"

#include <QAccessible>
#include <QPointer>
#include <utility>
#include <vector>

namespace quiz {
namespace {

struct Waiting {
    QPointer<QObject> owner;
    std::function<void()> work;
};

std::vector<Waiting>& waiting() {
    static std::vector<Waiting> list;
    return list;
}

class ActivationWatch : public QAccessible::ActivationObserver {
public:
    // Taken off the list before it runs: the work may itself make more.
    void accessibilityActiveChanged(bool active) override {
        if (!active) {
            return;
        }
        const std::vector<Waiting> due = std::exchange(waiting(), {});
        for (const Waiting& entry : due) {
            // The QPointer is null once the owner is destroyed, which drops its work.
            if (entry.owner) {
                entry.work();
            }
        }
    }
};

void watchActivationOnce() {
    static ActivationWatch watch;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

void whenAssistiveTechnologyAsks(QObject& owner, std::function<void()> work) {
    if (QAccessible::isActive()) {
        work();
        return;
    }
    watchActivationOnce();
    // Entries of destroyed owners would otherwise stay listed until an activation.
    std::erase_if(waiting(), [](const Waiting& entry) { return entry.owner.isNull(); });
    waiting().push_back({&owner, std::move(work)});
}

}  // namespace quiz
