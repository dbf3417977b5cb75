// Where a system's grid and its operation go: the operation in one line beside the first equation
// it changed, or under the system in its parts, a line for each.
#pragma once

#include <QPointF>
#include <vector>

#include "companion_window/typeset_block.h"
#include "typesetter.h"
#include "wording/formula.h"
#include "wording/worded_steps.h"

namespace companion_window {

// An operation on several equations, "E₂ ← E₂ − E₁ e E₃ ← E₃ − 2E₁", in its parts, one per
// equation; an operation on one is one part.
std::vector<wording::Formula> operationParts(const wording::Formula& operation);

// A system's grid and where its operation goes in either place: in one line beside the first
// equation it changed, or under the system, a line for each part, where the one line would not
// fit.
struct SystemLayout {
    GridLayout grid;
    QPointF beside;              // the left end of the operation's baseline
    std::vector<QPointF> under;  // the same for each part
    BlockSizes sizes;
};

SystemLayout layOutSystem(const wording::SystemBlock& block, const Typesetter& typesetter);

}  // namespace companion_window
