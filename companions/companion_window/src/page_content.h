// The parts of a solved page that leave the window, worded as the window words them.
#pragma once

#include <QPalette>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "companion_window/page_output.h"
#include "steps_page.h"
#include "wording/worded_steps.h"

namespace companion_window {

// The sections chosen, worded by `content.method`: all, or the one of `content.section`.
std::vector<wording::WordedSection> chosenSections(const PageContent& content);
// The picture's part, for two equations, where it is chosen.
std::optional<LinesPart> chosenLines(const PageContent& content);
// The picture's part whether chosen or not; none for three equations.
std::optional<LinesPart> linesPart(const PageContent& content);
// The system as the page's title shows it, its unknowns, and the answer, for a system solved or
// discussed.
wording::Grid shownSystem(const PageContent& content);
std::size_t unknownsOf(const PageContent& content);
QString answerOf(const PageContent& content);
// On paper as printed, whatever the desktop's colours.
QPalette paperPalette();

}  // namespace companion_window
