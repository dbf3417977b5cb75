// The steps of a solution as a page of a textbook: each method under its heading, each step a
// numbered sentence wrapped to the view's width with its mathematics typeset under it. The page
// scrolls vertically; a block of mathematics wider than the view scrolls sideways on its own.
#pragma once

#include <QScrollArea>

#include "companions/linear/solution.h"

class QVBoxLayout;

namespace companions {

class StepsView : public QScrollArea {
public:
    explicit StepsView(QWidget* parent = nullptr);

    void showSteps(const linear::Solution& solution);
    void clear();

private:
    // A page to fill, by its layout, and to show in place of the one shown.
    static QVBoxLayout* newPage();
    void showPage(QVBoxLayout* page);
};

}  // namespace companions
