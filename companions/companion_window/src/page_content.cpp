#include "page_content.h"

#include <utility>

#include "wording/lines_text.h"
#include "wording/method.h"

namespace companion_window {

std::vector<wording::WordedSection> chosenSections(const PageContent& content) {
    std::vector<wording::WordedSection> sections =
        wording::wordedSteps(content.solution, content.method);
    if (!content.section) return sections;
    if (*content.section >= sections.size()) return {};
    return {std::move(sections[*content.section])};
}

std::optional<LinesPart> chosenLines(const PageContent& content) {
    if (content.section &&
        *content.section < wording::wordedSteps(content.solution, content.method).size())
        return std::nullopt;
    return linesPart(content);
}

std::optional<LinesPart> linesPart(const PageContent& content) {
    const solver::Matrix& values = content.system.values;
    if (values.size() != 2) return std::nullopt;
    const solver::Solution& solution = content.solution;
    return LinesPart{QString::fromStdString(wording::linesSentence(values, solution)),
                     QString::fromStdString(wording::spokenLinesSentence(values, solution)),
                     QString::fromStdString(wording::spokenLinesPicture(values, solution)),
                     LinesPicture(values, solution)};
}

}  // namespace companion_window
