// What a screen reader reads and edits of an answer field: an editable text with the field's
// accessible name and description, its text, cursor, selection and where each character is shown.
// The field itself tells of each edit, move and selection as Qt's line edit does
// (QAccessibleTextInsertEvent, RemoveEvent, CursorEvent, SelectionEvent).
#pragma once

namespace answer_field {

// Makes Qt's accessibility answer for every AnswerField; once is enough, more changes nothing.
void installAnswerFieldAccessibility();

}  // namespace answer_field
