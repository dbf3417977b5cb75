// For a projector: the window as it was last left, the form folded once solved, the keys to each
// section by what it is.
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "companion_window/system_window.h"
#include "companion_window/wrapped_text.h"
#include "desktop/qt_text.h"
#include "folded_system_button.h"
#include "notice_label.h"
#include "page_zoom.h"
#include "steps_view.h"
#include "wording/formula.h"
#include "wording/spoken_text.h"
#include "wording/worded_steps.h"

namespace companion_window {
namespace {

using desktop::toQString;

// What QSettings keeps of the window.
constexpr const char* GeometryKey = "window/geometry";
constexpr const char* ZoomKey = "window/zoom";
// What Alt+1, Alt+2, ... reach, as a notification names one the page lacks.
constexpr auto SectionNames = std::to_array<const char*>(
    {"resposta", "escalonamento", "regra de Cramer", "verificação", "gráfico"});
// The kinds of the sections Alt+2 to Alt+4 reach, whatever the method and the order of its
// sections: Alt+2 the method's own working, whether an escalonamento or a substituição; Alt+5
// the lines' part.
constexpr std::size_t FirstStepsKey = 2;
constexpr auto StepsKeys = std::to_array<wording::SectionKind>(
    {wording::SectionKind::Working, wording::SectionKind::Cramer, wording::SectionKind::Check});
constexpr std::size_t LinesKey = 5;

// The system in one line, "E₁: 2x + 3y = 8    E₂: x − y = −1", as the folded form shows it, and
// as a screen reader says it.
std::pair<QString, QString> systemInOneLine(const wording::Grid& grid) {
    QStringList equations;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        QStringList cells;
        for (const wording::Formula& cell : grid.rows[row]) {
            const std::string text = wording::plainText(cell);
            if (!text.empty()) cells << toQString(text);
        }
        equations << toQString(wording::equationLabel(row)) + QStringLiteral(": ") +
                         cells.join(QLatin1Char(' '));
    }
    const std::string spoken = wording::spokenBlock(wording::SystemBlock{grid, {}, {}});
    return {equations.join(QStringLiteral("    ")), toQString(spoken)};
}

}  // namespace

void SystemWindow::createFoldedForm() {
    m_folded = new FoldedSystemButton(m_content);
    m_folded->setObjectName(QStringLiteral("FoldedSystem"));
    m_folded->setFlat(true);
    m_folded->setToolTip(QStringLiteral("Editar os coeficientes (F2)"));
    m_folded->setAccessibleDescription(
        QStringLiteral("F2, Enter ou Espaço abre os coeficientes para editar"));
    m_folded->hide();
    m_scaledParts.push_back({m_folded, FontRole::Equation});
    connect(m_folded, &QPushButton::clicked, this, &SystemWindow::unfoldForm);
}

void SystemWindow::showAsLastLeft() {
    const QSettings kept(QStringLiteral("Quizmara"), windowTitle());
    if (!restoreGeometry(kept.value(GeometryKey).toByteArray()))
        setWindowState(Qt::WindowMaximized);
    m_zoom->setFactor(kept.value(ZoomKey, 1.0).toDouble());
    restoreMethod(kept);
    fitToScreen();
    m_keptOnClose = true;
    show();
}

void SystemWindow::closeEvent(QCloseEvent* event) {
    if (m_keptOnClose) {
        QSettings kept(QStringLiteral("Quizmara"), windowTitle());
        kept.setValue(GeometryKey, saveGeometry());
        kept.setValue(ZoomKey, m_zoom->factor());
        keepMethod(kept);
    }
    QWidget::closeEvent(event);
}

void SystemWindow::addSectionKeys() {
    for (std::size_t key = 1; key <= SectionNames.size(); ++key) {
        auto* shortcut = new QShortcut(
            QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(Qt::Key_0 + key))), this);
        connect(shortcut, &QShortcut::activated, this, [this, key] { reachSection(key); });
    }
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, [this] {
        if (m_folded->isVisible()) unfoldForm();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

void SystemWindow::reachSection(std::size_t key) {
    if (m_answer->text().isEmpty()) {
        m_status->say(QStringLiteral("Ainda não há resolução"));
        return;
    }
    if (key == 1) {
        m_answer->setFocus(Qt::ShortcutFocusReason);
        m_page->ensureWidgetVisible(m_answer);
        return;
    }
    const StepsPage& page = m_steps->page();
    const std::optional<std::size_t> heading =
        key == LinesKey ? page.linesHeading() : page.sectionHeading(StepsKeys[key - FirstStepsKey]);
    if (!heading) {
        m_status->say(QStringLiteral("Esta resolução não tem %1")
                          .arg(QString::fromUtf8(SectionNames[key - 1])));
        return;
    }
    m_steps->enterAtTop(*heading);
}

void SystemWindow::foldForm(const solver::TypedSystem& system) {
    foldForm(wording::systemGrid(system.values, system.notation));
}

void SystemWindow::foldForm(const wording::Grid& system) {
    const auto [shown, spoken] = systemInOneLine(system);
    for (QWidget* part : m_formParts) part->hide();
    m_folded->setSystem(shown);
    m_folded->setAccessibleName(QStringLiteral("Sistema resolvido. ") + spoken);
    m_folded->show();
}

void SystemWindow::showForm() {
    m_folded->hide();
    for (QWidget* part : m_formParts) part->show();
}

void SystemWindow::unfoldForm() {
    showForm();
    layOutPage();
    m_fields.front()->setFocus(Qt::ShortcutFocusReason);
    m_page->ensureWidgetVisible(m_fields.front());
}

}  // namespace companion_window
