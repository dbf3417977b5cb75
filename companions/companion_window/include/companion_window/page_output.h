// What leaves the window of a solved system: the page as a document of A4 pages, for a printer or
// a vector PDF, the system typeset as its title, then the answer and the steps, fractions stacked
// and the picture drawn as paths; the page as HTML for a word processor, fractions as numerator
// over denominator and the blocks' columns as tables; the picture as an image. Each is the whole
// page or one of its sections.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <optional>

#include "solver/discussion.h"
#include "solver/solution.h"
#include "solver/typed_system.h"
#include "wording/method.h"

class QPagedPaintDevice;

namespace companion_window {

struct PageContent {
    solver::TypedSystem system;
    solver::Solution solution;
    // Of the steps' sections (wording::wordedSteps by `method`), one past the last being the
    // picture's; none for the whole page.
    std::optional<std::size_t> section;
    // The method the steps are worded by.
    wording::Method method = wording::Method::All;
    // A system with a parameter, discussed in place of `system` and `solution`.
    std::optional<solver::Discussion> discussion = std::nullopt;
};

// "Bivalo — 2x + y = 5; x − y = 1": the program and the system, as a document's title.
QString documentTitle(const PageContent& content);

// Paints the document on `device`, a QPdfWriter or a QPrinter, one page after another.
void paintDocument(QPagedPaintDevice& device, const PageContent& content);
// Writes the document to `path` as an A4 PDF; false where the file cannot be written.
bool writePdf(const QString& path, const PageContent& content);

// The answer and the steps as HTML, in the order "Copiar" copies them as plain text.
QString pageHtml(const PageContent& content);

// The picture of the lines, `size` in pixels, on white; null where the system has no picture.
QImage pictureImage(const PageContent& content, QSize size);

}  // namespace companion_window
