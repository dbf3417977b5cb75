// What a screen reader reads and edits of a coefficient field: an editable text with the field's
// name and description, its text, cursor, selection and where each character is shown, in one
// run of attributes. Qt's own account of a line edit gives each character a run of its own,
// empty, and Orca, reading the field's line run by run, then leaves out its last character: "1/2"
// was heard "1/", "3" not at all. The field tells of each edit, move and selection as Qt's line
// edit does.
#pragma once

namespace companion_window {

// Makes every CoefficientField accessible so; calls after the first change nothing.
void installCoefficientFieldAccessibility();

}  // namespace companion_window
