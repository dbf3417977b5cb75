// What a screen reader gets of the companions' window: a frame, as the quiz's main window is,
// which Orca names with its role ("Bivalo frame"); Qt gives a plain top-level widget the role of
// a filler, which Orca names by its title alone.
#pragma once

namespace companion_window {

// Makes every SystemWindow accessible so; calls after the first change nothing.
void installWindowAccessibility();

}  // namespace companion_window
