// What a screen reader gets of the steps view: a document whose children are the page's
// headings, sentences and blocks of mathematics, each named by its plain text and placed where
// it shows on the screen.
#pragma once

namespace companion_window {

// Makes every steps view accessible so; calls after the first change nothing.
void installStepsAccessibility();

}  // namespace companion_window
