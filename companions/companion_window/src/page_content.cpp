/*
 * Picks what a page hands on for output: its sections, the picture's part, the system and the
 * answer. Where content.discussion is set, the sections, system, unknowns and answer come from it
 * instead of the solution, and there is no picture. chosenSections and chosenLines read
 * content.section against the same count, so one index selects either a section or the picture.
 */
#include "page_content.h"

#include <utility>

#include "wording/discussion_text.h"
#include "wording/lines_text.h"
#include "wording/method.h"
#include "wording/solution_text.h"

namespace companion_window {

namespace {

std::vector<wording::WordedSection> pageSections(const PageContent& content) {
    if (content.discussion) return wording::discussionSteps(*content.discussion);
    return wording::wordedSteps(content.solution, content.method);
}

}  // namespace

std::vector<wording::WordedSection> chosenSections(const PageContent& content) {
    std::vector<wording::WordedSection> sections = pageSections(content);
    if (!content.section) return sections;
    // With three sections, 0 to 2 choose one of them; 3 gives no section here and the picture in
    // chosenLines.
    if (*content.section >= sections.size()) return {};
    return {std::move(sections[*content.section])};
}

std::optional<LinesPart> chosenLines(const PageContent& content) {
    // The sections are worded again just to count them. With no index chosen, the picture goes
    // along with all the sections.
    if (content.section && *content.section < pageSections(content).size()) return std::nullopt;
    return linesPart(content);
}

std::optional<LinesPart> linesPart(const PageContent& content) {
    const solver::Matrix& values = content.system.values;
    // Lines whose coefficients depend on a parameter have no one picture.
    if (values.size() != 2 || content.discussion) return std::nullopt;
    const solver::Solution& solution = content.solution;
    return LinesPart{QString::fromStdString(wording::linesSentence(values, solution)),
                     QString::fromStdString(wording::spokenLinesSentence(values, solution)),
                     QString::fromStdString(wording::spokenLinesPicture(values, solution)),
                     LinesPicture(values, solution)};
}

wording::Grid shownSystem(const PageContent& content) {
    if (content.discussion) return wording::parametricSystemGrid(content.discussion->system);
    return wording::systemGrid(content.system.values, content.system.notation);
}

std::size_t unknownsOf(const PageContent& content) {
    // Counts the rows, so a system is taken to have as many unknowns as equations.
    if (content.discussion) return content.discussion->system.entries.size();
    return content.system.values.size();
}

QString answerOf(const PageContent& content) {
    if (content.discussion)
        return QString::fromStdString(wording::discussionAnswer(*content.discussion));
    return QString::fromStdString(wording::answerText(content.solution));
}

}  // namespace companion_window
