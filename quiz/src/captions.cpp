/*
 * Finds the caption for a component's name by a linear search through the heading and then each
 * problem in turn.
 */
#include "quiz/captions.h"

#include "checking/problem_set.h"

namespace quiz {

std::string_view captionOf(std::string_view component) {
    using namespace checking;
    if (component == Heading.label) {
        return Heading.caption;
    }
    for (const Problem& problem : ProblemSet) {
        // The button's own name only has to match; its caption is the same for every problem.
        if (component == problem.button) {
            return ButtonCaption;
        }
        if (component == problem.answerCaption.label) {
            return problem.answerCaption.caption;
        }
        for (const LabelText& line : problem.textLines) {
            if (component == line.label) {
                return line.caption;
            }
        }
        for (const AnswerSlot& slot : problem.slots) {
            if (component == slot.caption.label) {
                return slot.caption.caption;
            }
        }
    }
    // A name that matches nothing yields an empty view, not an error.
    return {};
}

}  // namespace quiz
