/*
 * Drives a companion window the way a user would and reads back what it shows, finding the widgets
 * by object name. A test shows the window first, passes the list from fieldsOf to typeSystem, and
 * then reads the answer, the steps or the clipboard. No state is kept between calls, so every
 * lookup starts again from the window given. The names here must match those the window sets on
 * its widgets.
 */
#include "companion_window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>

#include "companion_window/wrapped_text.h"

namespace companion_window_fixture {

namespace {
// Indexed by column, so fieldsOf can serve at most three unknowns.
constexpr const char* Suffixes[] = {"X", "Y", "Z"};
}  // namespace

bool shownActive(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

bool shownExposed(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool placedByTheWindowManager(QWidget& window) {
    // A reparenting manager places the window before it maps it, and frames it as it does; the
    // frame reaches the toolkit a little after the window shows.
    return shownActive(window) &&
           QTest::qWaitFor([&window] { return window.frameGeometry() != window.geometry(); });
}

QList<QLineEdit*> fieldsOf(const QWidget& window, std::size_t unknowns) {
    QList<QLineEdit*> fields;
    for (std::size_t equation = 1; equation <= unknowns; ++equation) {
        for (std::size_t column = 0; column <= unknowns; ++column) {
            // With two unknowns the names run Equation1X, Equation1Y, Equation1Constant,
            // Equation2X and so on; the column after the last unknown is the constant. Texts for
            // typeSystem therefore go equation by equation, three to each here.
            const QString name =
                QStringLiteral("Equation%1%2")
                    .arg(equation)
                    .arg(column == unknowns ? QStringLiteral("Constant")
                                            : QString::fromLatin1(Suffixes[column]));
            fields << window.findChild<QLineEdit*>(name);
        }
    }
    return fields;
}

void typeSystem(const QList<QLineEdit*>& fields, const QStringList& texts) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i]->clear();
        // value(i) gives an empty string past the end of the list, so no key is sent and the field
        // stays cleared.
        QTest::keyClicks(fields[i], texts.value(i));
    }
}

bool chooseMethod(const QWidget& window, const QString& name) {
    auto* chooser = window.findChild<QComboBox*>(QStringLiteral("MethodChooser"));
    const int index = chooser ? chooser->findText(name) : -1;
    // A missing chooser and an unknown name both end as -1, and the current choice is left alone.
    if (index < 0) return false;
    chooser->setCurrentIndex(index);
    return true;
}

QScrollArea* pageOf(const QWidget& window) {
    return window.findChild<QScrollArea*>("Page");
}

QRect sightOf(const QWidget& window) {
    const QWidget* viewport = pageOf(window)->viewport();
    return {viewport->mapToGlobal(QPoint(0, 0)), viewport->size()};
}

QString answerOf(const QWidget& window) {
    return window.findChild<companion_window::WrappedText*>("AnswerText")->text();
}

QList<QAccessibleInterface*> stepItems(const QWidget& window) {
    QAccessibleInterface* steps =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("StepsView"));
    QList<QAccessibleInterface*> items;
    for (int i = 0; i < steps->childCount(); ++i) items << steps->child(i);
    return items;
}

qsizetype typesetBlocks(const QWidget& window) {
    const QList<QAccessibleInterface*> items = stepItems(window);
    // Counts by accessible role, so a step exposed as plain text is left out.
    return std::count_if(items.begin(), items.end(), [](const QAccessibleInterface* item) {
        return item->role() == QAccessible::Equation;
    });
}

QString copied(const QWidget& window) {
    // Emptied first, so that text from an earlier copy can't pass for the result of this click.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.findChild<QPushButton*>("CopyButton"), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

void turnWheel(QWidget& window, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers) {
    for (QWidget* under = window.childAt(window.mapFromGlobal(at)); under;
         under = under->parentWidget()) {
        // Built anew for each widget, because the local position differs and the accepted flag
        // must not carry over from the child.
        QWheelEvent turn(under->mapFromGlobal(at), at, QPoint(), angle, Qt::NoButton, modifiers,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &turn);
        // Stops at the window itself, even when nothing took the turn.
        if (turn.isAccepted() || under->isWindow()) return;
    }
}

}  // namespace companion_window_fixture
