// What the tests of Bivalo's and Trivalo's window share: the window shown as a student finds it,
// its parts found by object name, and the ways a student fills, solves and reads it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstddef>

class QAccessibleInterface;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace companion_window_fixture {

// Shows the window and waits until it has the keyboard; false when it never gets it.
[[nodiscard]] bool shownActive(QWidget& window);
// Shows the window and waits until it is on the screen; false when it never is.
[[nodiscard]] bool shownExposed(QWidget& window);
// Shows the window on a desktop with a window manager and waits until the manager has placed
// and framed it and given it the keyboard; false when it never does.
[[nodiscard]] bool placedByTheWindowManager(QWidget& window);

// The fields in reading order, by their object names.
QList<QLineEdit*> fieldsOf(const QWidget& window, std::size_t unknowns);
// Each field emptied, then the text typed into it; a field past the texts stays empty.
void typeSystem(const QList<QLineEdit*>& fields, const QStringList& texts);
// Chooses the method of that name ("Todos", "Regra de Cramer") in the window's chooser, as a
// click on it does; false where the chooser offers none by that name.
[[nodiscard]] bool chooseMethod(const QWidget& window, const QString& name);

QScrollArea* pageOf(const QWidget& window);
// What of the page is in sight, in global coordinates.
QRect sightOf(const QWidget& window);
QString answerOf(const QWidget& window);
// The steps as a screen reader gets them: the page's items in reading order.
QList<QAccessibleInterface*> stepItems(const QWidget& window);
qsizetype typesetBlocks(const QWidget& window);
// What "Copiar" puts on the clipboard, empty when it is disabled.
QString copied(const QWidget& window);

// A turn of the wheel at `at`, in global coordinates, as the toolkit delivers one from the
// mouse: to the widget under the pointer, then to each parent in turn until one takes it.
void turnWheel(QWidget& window, QPoint at, QPoint angle,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace companion_window_fixture
