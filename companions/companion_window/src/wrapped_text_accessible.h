// What a screen reader gets of a wrapped text: a read-only static text, focusable while it has
// something to read, named and described by its owner (the window names its answer by the
// outcome's first line and describes it by the rest).
#pragma once

namespace companion_window {

// Makes every wrapped text accessible so; calls after the first change nothing.
void installWrappedTextAccessibility();

}  // namespace companion_window
