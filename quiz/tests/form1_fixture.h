// The base of the tests that need a fresh Form1 for each test function: shown and active before
// it, gone after it, with its answer fields and buttons found by component name.
#pragma once

#include <QPushButton>
#include <QTest>
#include <memory>

#include "answer_field/answer_field.h"
#include "quiz/form1.h"

class Form1Fixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<quiz::TForm1> m_form;

    answer_field::AnswerField* field(const QString& name) const {
        return m_form->findChild<answer_field::AnswerField*>(name);
    }
    QPushButton* button(const QString& name) const { return m_form->findChild<QPushButton*>(name); }

private Q_SLOTS:
    void init() {
        m_form = std::make_unique<quiz::TForm1>();
        m_form->show();
        // A window manager may keep the focus where it was for a window shown without user input,
        // and a Wayland compositor gives activation only on its own: ask, then wait for it.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QTRY_VERIFY(m_form->isActiveWindow());
    }

    void cleanup() { m_form.reset(); }
};
