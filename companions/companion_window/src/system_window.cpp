#include "companion_window/system_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "companion_window/paragraph_label.h"
#include "companion_window/wrapped_text.h"
#include "desktop/qt_text.h"
#include "desktop/scrolling_when_smaller.h"
#include "field_focus_frame.h"
#include "field_names.h"
#include "folded_system_button.h"
#include "notice_label.h"
#include "page_zoom.h"
#include "reader/coefficient_parser.h"
#include "solver/solve.h"
#include "steps_view.h"
#include "window_accessible.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"
#include "wording/worded_steps.h"

namespace companion_window {
namespace {

using desktop::toQString;

struct Program {
    std::size_t unknowns;
    const char* title;
    const char* heading;
};

constexpr std::array<Program, 2> Programs{{
    {2, "Bivalo", "Sistema de duas equações com duas incógnitas"},
    {3, "Trivalo", "Sistema de três equações com três incógnitas"},
}};

constexpr const char* Hint =
    "Digite os coeficientes como no caderno: inteiros, decimais (2,5 ou 2.5) ou frações "
    "(3/4, -7/2). Um campo vazio vale 0. Com uma letra (k, m, a, p ou t, como em 2k − 1), o "
    "sistema é discutido em função dela. Enter resolve o sistema. Ctrl+ e Ctrl− aumentam e "
    "diminuem a página; Ctrl+0 volta ao tamanho normal.";
// The instructions as screen readers are given them: the first field's description, heard once
// the window opens, its marks in words.
constexpr const char* SpokenHint =
    "Digite os coeficientes como no caderno, inteiros, decimais como 2,5 ou 2.5, ou frações como "
    "3/4 e menos 7/2. Um campo vazio vale 0. Com uma letra, k, m, a, p ou t, como em 2 k menos 1, "
    "o sistema é discutido em função dela. Enter resolve o sistema. Control mais e Control menos "
    "aumentam e diminuem a página, e Control 0 volta ao tamanho normal.";

// The equations are written larger than the rest, as the thing the student works on.
constexpr qreal EquationScale = 1.3;
constexpr qreal HeadingScale = 1.2;
constexpr QSize InitialSize{760, 680};
// Room left on the screen for the window manager's title bar and borders.
constexpr QSize FrameAllowance{16, 48};

// Enter presses a focused button, as Space does: a plain window, unlike a dialog, has no
// default button to take it.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

const Program& programFor(std::size_t unknowns) {
    for (const Program& program : Programs) {
        if (program.unknowns == unknowns) return program;
    }
    throw std::invalid_argument("bivalo and trivalo solve systems of two or three unknowns");
}

QLabel* paragraph(const QString& objectName, const QString& text, QWidget* parent) {
    auto* created = new ParagraphLabel(text, parent);
    created->setObjectName(objectName);
    created->setAlignment(Qt::AlignLeft);
    return created;
}

}  // namespace

const char* programTitle(std::size_t unknowns) {
    return programFor(unknowns).title;
}

SystemWindow::SystemWindow(std::size_t unknowns, QWidget* parent)
    : QWidget(parent), m_unknowns(unknowns) {
    installWindowAccessibility();
    const Program& program = programFor(unknowns);
    setWindowTitle(QString::fromUtf8(program.title));
    m_content = new QWidget(this);
    // Given the page while it is empty: the area measures and lays out what it is given, which
    // would be done again at the window's own sizes when it is shown.
    m_page = desktop::scrollingWhenSmaller(m_content);
    m_page->setObjectName(QStringLiteral("Page"));
    // Always there, as the steps mostly outgrow the window: the first steps are laid out once,
    // at the width the page already has, and the page does not narrow under them.
    m_page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QLabel* heading =
        paragraph(QStringLiteral("HeadingLabel"), QString::fromUtf8(program.heading), m_content);
    m_scaledParts.push_back({heading, FontRole::Heading});
    QLabel* hint = paragraph(QStringLiteral("HintLabel"), QString::fromUtf8(Hint), m_content);
    hint->setAccessibleName(QString::fromUtf8(SpokenHint));
    auto* stepsCaption = new QLabel(QStringLiteral("Resolução passo a passo:"), m_content);
    stepsCaption->setObjectName(QStringLiteral("StepsCaption"));
    stepsCaption->setAlignment(Qt::AlignLeft);
    stepsCaption->setAccessibleName(QStringLiteral("Resolução passo a passo"));
    m_formParts = {heading, hint};

    auto* layout = new QVBoxLayout(m_content);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addLayout(createEquationRows());
    QLayout* buttons = createButtons();
    layout->addWidget(m_folded);
    layout->addLayout(buttons);
    createResultArea();
    layout->addWidget(m_error);
    layout->addWidget(m_answer);
    layout->addWidget(stepsCaption);
    layout->addWidget(m_steps, 1);

    for (std::size_t index = 1; index < m_fields.size(); ++index)
        setTabOrder(m_fields[index - 1], m_fields[index]);
    setTabOrder(m_fields.back(), m_folded);
    setTabOrder(m_folded, m_solveButton);
    setTabOrder(m_solveButton, m_clearButton);
    setTabOrder(m_clearButton, m_copyButton);
    setTabOrder(m_copyButton, m_method);
    auto* frame = new QVBoxLayout(this);
    // The parts keep a window's margins around them; the area they scroll in has none.
    layout->setContentsMargins(frame->contentsMargins());
    frame->setContentsMargins(QMargins());
    m_readParts = {{m_error, 1}, {m_answer, EquationScale}, {stepsCaption, 1}, {m_steps, 1}};
    // Before anything measures the parts: in their final fonts, measured once.
    applyFonts();
    applyColours();
    m_steps->scrollsIn(m_page);
    new FieldFocusFrame(m_content);
    m_zoom = new PageZoom(this, m_page->viewport(), [this] {
        zoomPage();
        // Not for a kept zoom restored before the window shows.
        if (isVisible())
            m_status->say(QStringLiteral("Tamanho %1 %").arg(std::lround(m_zoom->factor() * 100)));
    });
    frame->addWidget(m_page);
    fitToScreen();
    resize(InitialSize.boundedTo(screen()->availableGeometry().size() - FrameAllowance));
    addSectionKeys();
    createOutputActions();
}

void SystemWindow::applyFonts() {
    for (const auto& [part, role] : m_scaledParts) {
        QFont scaled = font();
        scaled.setPointSizeF(font().pointSizeF() *
                             (role == FontRole::Heading ? HeadingScale : EquationScale));
        if (role == FontRole::Heading) scaled.setBold(true);
        if (role == FontRole::Unknown) scaled.setItalic(true);
        part->setFont(scaled);
    }
    for (QLineEdit* field : m_fields)
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-00000/000")));
    const qreal zoom = m_zoom ? m_zoom->factor() : 1;
    for (const auto& [part, scale] : m_readParts) {
        // The window's own font inherited, as a desktop's later font reaches it.
        if (scale == 1 && zoom == 1) {
            part->setFont(QFont());
            continue;
        }
        QFont read = font();
        read.setPointSizeF(font().pointSizeF() * scale * zoom);
        part->setFont(read);
    }
}

// The larger parts follow a font the desktop or the window sets later, and the colours of
// refusals its palette; the others inherit both.
void SystemWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) applyFonts();
    if (event->type() == QEvent::PaletteChange) applyColours();
    if (event->type() == QEvent::WindowStateChange) fitToScreen();
}

void SystemWindow::fitToScreen() {
    const bool whole = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize room = screen()->availableGeometry().size() - FrameAllowance;
    setMaximumWidth(whole ? QWIDGETSIZE_MAX : room.width());
}

QLayout* SystemWindow::createButtons() {
    m_solveButton = new QPushButton(QStringLiteral("Resolver"), m_content);
    m_solveButton->setObjectName(QStringLiteral("SolveButton"));
    m_clearButton = new QPushButton(QStringLiteral("Limpar"), m_content);
    m_clearButton->setObjectName(QStringLiteral("ClearButton"));
    m_copyButton = new QPushButton(QStringLiteral("Copiar"), m_content);
    m_copyButton->setObjectName(QStringLiteral("CopyButton"));
    m_copyButton->setToolTip(QStringLiteral("Copia a resposta e a resolução, em texto simples"));
    m_copyButton->setEnabled(false);
    createFoldedForm();
    connect(m_solveButton, &QPushButton::clicked, this, &SystemWindow::solve);
    connect(m_clearButton, &QPushButton::clicked, this, &SystemWindow::clear);
    connect(m_copyButton, &QPushButton::clicked, this, &SystemWindow::copy);

    auto* buttons = new QHBoxLayout;
    auto* enterPresses = new EnterPressesButton(this);
    m_folded->installEventFilter(enterPresses);
    for (QPushButton* button : {m_solveButton, m_clearButton, m_copyButton}) {
        button->installEventFilter(enterPresses);
        buttons->addWidget(button);
    }
    createMethodChooser(buttons);
    buttons->addStretch(1);
    return buttons;
}

void SystemWindow::createResultArea() {
    m_error = new NoticeLabel(m_content);
    m_error->setObjectName(QStringLiteral("ErrorLabel"));
    m_error->setWordWrap(true);

    // Placed by no layout and showing no text: it speaks what was done, which nothing shows.
    m_status = new NoticeLabel(this);
    m_status->setObjectName(QStringLiteral("StatusNotice"));
    m_status->setGeometry(0, 0, 1, 1);
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_answer = new WrappedText(QString(), m_content);
    m_answer->setObjectName(QStringLiteral("AnswerText"));
    m_answer->installEventFilter(this);

    m_steps = new StepsView(m_content);
    connect(m_steps, &StepsView::edgeReached, this, [this](bool end) {
        m_status->say(end ? QStringLiteral("fim") : QStringLiteral("início"));
    });
    connect(m_steps, &StepsView::copyAsked, this, [this](std::optional<std::size_t> item) {
        if (item)
            copyPart(m_steps->page().plainText(*item), QStringLiteral("Passo copiado"));
        else
            copyPart(m_stepsText, QStringLiteral("Resolução copiada"));
    });
}

// On the answer, the keys that go through the steps go into them, as if the answer were the
// item before their first.
bool SystemWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_answer || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        copyPart(m_answer->text(), QStringLiteral("Resposta copiada"));
        return true;
    }
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
            m_steps->enter(false);
            return true;
        case Qt::Key_End:
            m_steps->enter(true);
            return true;
        default:
            return false;
    }
}

// A screen reader says the whole answer, the outcome first, when the focus comes to it: its name
// is the spoken answer, its lines run together as sentences.
void SystemWindow::showAnswer(const QString& answer, const QString& spoken) {
    m_answer->setText(answer);
    m_answer->setAccessibleName(QString(spoken).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void SystemWindow::solve() {
    if (discussIfParametric()) return;
    solver::TypedSystem system{
        solver::Matrix(m_unknowns, solver::Row(m_unknowns + 1)),
        solver::NotationMatrix(m_unknowns, std::vector<solver::Notation>(m_unknowns + 1))};
    QStringList errors;
    QStringList reasons;
    QLineEdit* firstInvalid = nullptr;
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        QLineEdit* field = m_fields[index];
        const reader::CoefficientReading reading =
            reader::parseCoefficient(field->text().toStdString());
        const auto* error = std::get_if<reader::CoefficientError>(&reading);
        reasons << (error ? toQString(error->reason) : QString());
        if (error) {
            errors << toQString(
                fieldErrorMessage(field->accessibleName().toStdString(), error->reason));
            firstInvalid = firstInvalid ? firstInvalid : field;
            continue;
        }
        const auto& [value, notation] = std::get<reader::Coefficient>(reading);
        const std::size_t row = index / (m_unknowns + 1);
        const std::size_t column = index % (m_unknowns + 1);
        system.values[row][column] = value;
        system.notation[row][column] = notation;
    }
    // Unfolded before a field is marked, which lays the fields out as they show.
    if (firstInvalid) showForm();
    for (std::size_t index = 0; index < m_fields.size(); ++index)
        markField(m_fields[index], reasons[static_cast<qsizetype>(index)],
                  m_fields[index] == firstInvalid);
    // Nothing typed is no system yet: the student is sent to the first field, as for a refusal.
    if (!firstInvalid && solver::isBlank(system)) {
        errors << toQString(wording::blankSystemSentence());
        firstInvalid = m_fields.front();
    }
    if (firstInvalid) {
        refuse(firstInvalid, errors);
        return;
    }
    showSolution(system);
}

void SystemWindow::showSolution(const solver::TypedSystem& system) {
    m_solved = PageContent{system, solver::solveSystem(system), std::nullopt};
    const solver::Solution& solution = m_solved->solution;
    m_error->dismiss();
    showAnswer(toQString(wording::answerText(solution)),
               toQString(wording::spokenAnswer(solution)));
    showPage();
    m_copyButton->setEnabled(true);
    foldForm(system);
    enableOutput(true);
    layOutPage();
    // The outcome is read at once where the keyboard is taken to it, and comes into sight.
    m_answer->setFocus(Qt::OtherFocusReason);
}

// Now, in the frame that answers Enter: the layout of the parts and the page's size would
// otherwise wait for two turns of the event loop, one after the other.
void SystemWindow::layOutPage() {
    m_content->layout()->activate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_page, &request);
}

// The steps in sight stay in sight, however their lines wrap in the new font; above them, the
// page keeps its share of the way down.
void SystemWindow::zoomPage() {
    const std::optional<StepsView::Place> place = m_steps->placeAtTop();
    QScrollBar* down = m_page->verticalScrollBar();
    const qreal along =
        down->maximum() > 0 ? static_cast<qreal>(down->value()) / down->maximum() : 0;
    applyFonts();
    layOutPage();
    if (place)
        m_steps->scrollTo(*place);
    else
        down->setValue(static_cast<int>(std::lround(along * down->maximum())));
}

// Nothing of a solution is shown, copied or saved.
void SystemWindow::forgetSolution() {
    showAnswer(QString(), QString());
    m_steps->clear();
    m_plainText.clear();
    m_stepsText.clear();
    m_copyButton->setEnabled(false);
    enableOutput(false);
}

void SystemWindow::clear() {
    for (QLineEdit* field : m_fields) {
        field->clear();
        markField(field, QString());
    }
    m_error->dismiss();
    forgetSolution();
    unfoldForm();
    // After the focus, which a screen reader would speak over it.
    m_status->say(QStringLiteral("Campos limpos"));
}

// Beside the plain text, HTML, in which a word processor keeps the fractions and the columns.
void SystemWindow::copy() {
    auto* both = new QMimeData;
    both->setText(m_plainText);
    if (m_solved) both->setHtml(pageHtml(*m_solved));
    QGuiApplication::clipboard()->setMimeData(both);
    m_status->say(QStringLiteral("Resposta e resolução copiadas"));
}

void SystemWindow::copyPart(const QString& text, const QString& said) {
    QGuiApplication::clipboard()->setText(text);
    m_status->say(said);
}

QString SystemWindow::fieldDescription(QLineEdit* field, const QString& problem) const {
    if (problem.isEmpty())
        return field == m_fields.front() ? QString::fromUtf8(SpokenHint) : QString();
    return toQString(wording::speakable(problem.toStdString()));
}

}  // namespace companion_window
