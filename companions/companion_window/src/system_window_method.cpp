// The method a system is shown solved by: the chooser beside the buttons, kept between runs, and
// the solved page worded by it.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "companion_window/system_window.h"
#include "companion_window/wrapped_text.h"
#include "desktop/qt_text.h"
#include "notice_label.h"
#include "page_content.h"
#include "steps_view.h"
#include "wording/lines_text.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace companion_window {
namespace {

using desktop::toQString;

// What QSettings keeps of the choice: the method's key, which does not change with its name.
constexpr const char* MethodKey = "window/method";

QString keyOf(wording::Method method) {
    return toQString(std::string(wording::methodKey(method)));
}

}  // namespace

// In the buttons' row, which stays in sight when the form folds.
void SystemWindow::createMethodChooser(QLayout* buttons) {
    m_method = new QComboBox(m_content);
    m_method->setObjectName(QStringLiteral("MethodChooser"));
    // Its name where Qt gives screen readers one; on Linux Qt names a combo box by its value, and
    // the label, its buddy, names it.
    m_method->setAccessibleName(QStringLiteral("Método"));
    // As wide as its longest name, measured when it first shows: the adjusting policy that does it
    // at once also makes the drop-down list, which the start-up need not.
    for (const wording::Method method : wording::methodsFor(m_unknowns))
        m_method->addItem(toQString(std::string(wording::methodName(method))), keyOf(method));
    auto* label = new QLabel(QStringLiteral("&Método:"), m_content);
    label->setObjectName(QStringLiteral("MethodLabel"));
    label->setAccessibleName(QStringLiteral("Método"));
    label->setBuddy(m_method);
    buttons->addWidget(label);
    buttons->addWidget(m_method);
    connect(m_method, &QComboBox::currentIndexChanged, this, &SystemWindow::methodChosen);
    // Orca finds a Qt combo box's value in no interface it reads, and says the description after
    // the label: "Método, caixa de combinação, Todos".
    const auto describe = [this] { m_method->setAccessibleDescription(m_method->currentText()); };
    describe();
    connect(m_method, &QComboBox::currentIndexChanged, this, describe);
}

wording::Method SystemWindow::chosenMethod() const {
    const std::string key = m_method->currentData().toString().toStdString();
    return wording::methodOfKey(key).value_or(wording::methodsFor(m_unknowns).front());
}

// The steps and what "Copiar" copies of them, for the method chosen now, or the discussion of a
// system with a parameter, worded as what leaves the window is (page_content.h).
void SystemWindow::showPage() {
    m_solved->method = chosenMethod();
    std::vector<wording::WordedSection> steps = chosenSections(*m_solved);
    m_stepsText = toQString(wording::stepsText(steps));
    std::optional<LinesPart> lines = linesPart(*m_solved);
    if (lines)
        m_stepsText += QLatin1Char('\n') +
                       toQString(wording::linesText(m_solved->system.values, m_solved->solution));
    m_plainText = m_answer->text() + QStringLiteral("\n\n") + m_stepsText;
    m_steps->showSteps(std::move(steps), std::move(lines));
}

// The page begins anew, so it is read from its top; the keyboard stays on the chooser, where the
// next method is one arrow away. A system discussed in terms of its parameter has one page, which
// no method changes, so nothing is worded or said again.
void SystemWindow::methodChosen() {
    if (!m_solved || m_solved->discussion) return;
    showPage();
    layOutPage();
    m_page->verticalScrollBar()->setValue(0);
    const std::string said = "Método: " + m_method->currentText().toStdString();
    m_status->say(toQString(wording::speakable(said)));
}

// A key no method has now, kept by another version, leaves the first method chosen.
void SystemWindow::restoreMethod(const QSettings& kept) {
    const int index = m_method->findData(kept.value(MethodKey).toString());
    m_method->setCurrentIndex(index < 0 ? 0 : index);
}

void SystemWindow::keepMethod(QSettings& kept) const {
    kept.setValue(MethodKey, keyOf(chosenMethod()));
}

}  // namespace companion_window
