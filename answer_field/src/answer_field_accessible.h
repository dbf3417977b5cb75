// What a screen reader reads and edits of an answer field: an editable text with the field's
// accessible name and description, its text, cursor, selection and where each character is shown.
// The field itself tells of each edit and move (QAccessibleTextInsertEvent, RemoveEvent,
// CursorEvent).
#pragma once

namespace ui {

// Makes Qt's accessibility answer for every AnswerField; once is enough, more changes nothing.
void installAnswerFieldAccessibility();

}  // namespace ui
