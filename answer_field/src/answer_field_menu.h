// The menu an answer field opens on a right click: the entries of Qt's line edit, in the
// Portuguese of the quiz's other menus, each shown with the desktop's key for it.
#pragma once

class QMenu;

namespace answer_field {

class AnswerField;

// A new menu, for its caller to show and delete.
QMenu* newEditingMenu(AnswerField& field);

}  // namespace answer_field
