// An answer field beside Qt's line edit, each 49 by 21 pixels in the quiz's font (Liberation Sans,
// 11 px) with the cursor held still, so that both can be driven alike, step by step, and what
// they show compared pixel for pixel.
#pragma once

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <limits>

#include "answer_field/answer_field.h"

class LineEditBeside {
public:
    LineEditBeside() : m_flashTime(QApplication::cursorFlashTime()) {
        QApplication::setCursorFlashTime(0);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        m_window.setFont(font);
        line = new QLineEdit(&m_window);
        // As long a text as the field's, which is laid out in slices past the line edit's length.
        line->setMaxLength(std::numeric_limits<int>::max());
        field = new answer_field::AnswerField(&m_window);
        line->setGeometry(0, 0, 49, 21);
        field->setGeometry(0, 30, 49, 21);
    }
    ~LineEditBeside() { QApplication::setCursorFlashTime(m_flashTime); }
    LineEditBeside(const LineEditBeside&) = delete;
    LineEditBeside& operator=(const LineEditBeside&) = delete;

    [[nodiscard]] bool show() {
        m_window.show();
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }

    QLineEdit* line;
    answer_field::AnswerField* field;

private:
    int m_flashTime;
    QWidget m_window;
};

// Either one's text from `anchor` to the cursor at `cursor`.
inline void select(QLineEdit& line, int anchor, int cursor) {
    line.setSelection(anchor, cursor - anchor);
    if (anchor == cursor) {
        line.setCursorPosition(cursor);
    }
}
inline void select(answer_field::AnswerField& field, int anchor, int cursor) {
    field.setSelection(anchor, cursor);
}

// What a student sees of either, and where an input method would open its window.
struct Seen {
    QString text;
    QString cursorAndSelection;
    QImage picture;
    QRect inputMethodCursor;
};

template <typename Edit>
Seen seen(Edit& edit) {
    return {edit.text(),
            QStringLiteral("cursor %1, selected %2+%3")
                .arg(edit.cursorPosition())
                .arg(edit.hasSelectedText() ? edit.selectionStart() : -1)
                .arg(edit.selectedText().size()),
            edit.grab().toImage(), edit.inputMethodQuery(Qt::ImCursorRectangle).toRect()};
}

// The widget, focused, given `text` and a selection, then each step in turn: what it shows at
// the start and after each.
template <typename Edit, typename Step, typename Take>
QList<Seen> driven(Edit& edit, const QString& text, int anchor, int cursor,
                   const QList<Step>& steps, Take take) {
    edit.setFocus();
    edit.setText(text);
    select(edit, anchor, cursor);
    QList<Seen> shown{seen(edit)};
    for (const Step& step : steps) {
        take(edit, step);
        shown.append(seen(edit));
    }
    return shown;
}

// Fails at the first step the two differ in, naming it: `steps` names each after the start.
inline void compareSteps(const QList<Seen>& byField, const QList<Seen>& byLine,
                         const QStringList& steps) {
    QCOMPARE(byField.size(), byLine.size());
    for (qsizetype step = 0; step < byField.size(); ++step) {
        const auto where = qScopeGuard([&] {
            if (QTest::currentTestFailed()) {
                qInfo("after %s",
                      step == 0 ? "the text was set" : qPrintable(steps.value(step - 1)));
            }
        });
        QCOMPARE(byField[step].text, byLine[step].text);
        QCOMPARE(byField[step].cursorAndSelection, byLine[step].cursorAndSelection);
        QCOMPARE(byField[step].picture, byLine[step].picture);
        QCOMPARE(byField[step].inputMethodCursor, byLine[step].inputMethodCursor);
    }
}
