// The window of bivalo (two unknowns) and trivalo (three): the system laid out as on paper, one
// row per equation ("[ ] x + [ ] y = [ ]"), the buttons "Resolver" and "Limpar", the answer and
// the steps. It passes the fields' texts to the linear library and shows the texts it gets
// back; it does no arithmetic. A field that does not read is marked, focused and explained,
// and then nothing is solved. A text too long for a coefficient does not even enter a field.
//
// The window fits the screen: it never grows wider than the screen's available area. It is one
// page, which scrolls as a whole, the one scroll area of the window: the equations, the answer,
// which wraps, breaking long digit strings, and the steps. The page scrolls sideways too where
// the equations do not fit, in a large font on a small screen. Ctrl with plus, minus and 0, and
// Ctrl with the wheel, zoom what is read, the answer and the steps (page_zoom.h); the
// coefficients keep their size, so the steps stay near the top. "Copiar" puts the answer and the
// steps on the clipboard, as plain text and as HTML (page_output.h); Ctrl+C the part that has the
// focus: the answer, a step's item, and Ctrl+Shift+C on the steps the whole steps.
//
// For a projector: once solved, the heading, the instructions and the fields fold into one line
// showing the system ("FoldedSystem"), which F2, a click, Enter or Space unfolds. Alt+1 takes the
// keyboard to the answer, Alt+2 to Alt+5 to the method's own working (an escalonamento, a
// substituição, ...), Cramer's rule, the verificação and the lines' picture, each brought to the
// top of the page, and where the page shown has no such part, a notification says so; F11
// toggles full screen. Shown by showAsLastLeft, the window opens as it was last closed, its
// size, zoom and method kept with QSettings, or maximised the first time.
//
// The method: "Método" (Alt+M), a chooser beside the buttons, which stays in sight when the form
// folds, offers the methods of wording::methodsFor, the first until another is chosen. Choosing
// one words the page shown anew by it, without solving again, shows it from its top and says
// the method to screen readers; all that leaves the window follows it.
//
// What leaves the window besides: Ctrl+P prints the page, Ctrl+Shift+S saves it as a PDF, the
// whole page, or, where the keyboard is in the steps, the section it is in. Ctrl+Alt+C copies
// the picture of the lines as an image and Ctrl+Shift+G saves it as a PNG. A click of the right
// button on the steps offers the same, the picture's only on the picture.
//
// For screen readers the window is a frame; the first field is described by the instructions
// above the fields; Down, Page Down and Home on the answer go to the steps' first item, End to
// their last; a notification says what "Limpar", "Copiar" and the zoom did, and that the steps
// have no item before the first or after the last ("início", "fim"). No text given to them
// holds a mark a screen reader would name aloud (wording/spoken_text.h).
//
// Object names, for tests: "Equation<i>X", "Equation<i>Y", "Equation<i>Z", "Equation<i>Constant"
// (i from 1), "FoldedSystem", "SolveButton", "ClearButton", "CopyButton", "MethodChooser" (a
// QComboBox, each item's data its wording::methodKey), "ErrorLabel",
// "AnswerText" (a WrappedText), "StepsView", "Page" (the scroll area), "StatusNotice" (the
// notification that speaks what was done, and shows nothing). A marked field has the property
// "invalid" set to true.
#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "companion_window/page_output.h"
#include "wording/method.h"

class QAction;
class QComboBox;
class QGridLayout;
class QSettings;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace wording {
struct Grid;
}

namespace companion_window {

class CoefficientField;
class FoldedSystemButton;
class NoticeLabel;
class PageZoom;
class StepsView;
class WrappedText;

// "Bivalo" or "Trivalo", the window's title; throws std::invalid_argument unless `unknowns` is 2
// or 3.
const char* programTitle(std::size_t unknowns);

class SystemWindow : public QWidget {
    Q_OBJECT

public:
    // Throws std::invalid_argument unless `unknowns` is 2 or 3.
    explicit SystemWindow(std::size_t unknowns, QWidget* parent = nullptr);

    // Shows the window at the size, place and zoom it had when last closed (kept under
    // organization "Quizmara", application the window's title), maximised where none was kept;
    // and keeps them when it closes.
    void showAsLastLeft();

    // The solved page as it leaves the window: whole, or the section the keyboard is in; none
    // before a system is solved.
    std::optional<PageContent> outputContent() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts written larger than the window's font.
    enum class FontRole { Heading, Equation, Unknown };

    // The rows of fields, one per equation (system_window_fields.cpp).
    QGridLayout* createEquationRows();
    QLineEdit* createField(std::size_t equation, std::size_t column);
    // Sets each larger part's font from the window's.
    void applyFonts();
    // Colours the refusals from the window's palette.
    void applyColours();
    QLayout* createButtons();
    void createResultArea();
    void solve();
    void showSolution(const solver::TypedSystem& system);
    // The method chooser and the page worded by its method (system_window_method.cpp).
    void createMethodChooser(QLayout* buttons);
    wording::Method chosenMethod() const;
    // The solved page worded by the chosen method; the solution is kept, not found again.
    void showPage();
    void methodChosen();
    void restoreMethod(const QSettings& kept);
    void keepMethod(QSettings& kept) const;
    // Where a field holds the parameter, the system is discussed in place of solved, or its
    // fields refused; false where none does (system_window_parameter.cpp).
    bool discussIfParametric();
    void showDiscussion(const solver::ParametricSystem& system);
    void refuse(QLineEdit* first, const QStringList& errors);
    void forgetSolution();
    void clear();
    void copy();
    // `spoken` says `answer` for screen readers.
    void showAnswer(const QString& answer, const QString& spoken);
    void layOutPage();
    // The fonts of what is read, at the zoom's level, the steps in sight kept in sight.
    void zoomPage();
    // A maximised or full-screen window takes the screen; another keeps inside it.
    void fitToScreen();
    // The form as one line showing `system`, and back (system_window_projector.cpp).
    void createFoldedForm();
    void foldForm(const solver::TypedSystem& system);
    void foldForm(const wording::Grid& system);
    void unfoldForm();
    void showForm();
    // The keys that reach each part of what was solved.
    void addSectionKeys();
    void reachSection(std::size_t key);
    void copyPart(const QString& text, const QString& said);
    // Marks the field and shows why it does not read; the answer stays as it is.
    void showFieldError(QLineEdit* field, const QString& reason);
    // An empty `problem` clears the mark. Screen readers are told the problem as the field's
    // description, once the focus has left it where `heldBack`: the field the focus is sent to
    // after a refusal, whose reason the notice says.
    void markField(QLineEdit* field, const QString& problem, bool heldBack = false);
    // What screen readers are told of the field beside its name: its problem, or for the first
    // field the instructions above the fields.
    QString fieldDescription(QLineEdit* field, const QString& problem) const;
    void announceRefusal(const QStringList& messages);
    // What leaves the window other than by "Copiar" (system_window_output.cpp).
    void createOutputActions();
    void enableOutput(bool solved);
    void savePdf();
    void copyPicture();
    void savePicture();
    void showOutputMenu(const QPoint& at);

    std::size_t m_unknowns;
    // The window's parts, on the page that scrolls them.
    QWidget* m_content = nullptr;
    QScrollArea* m_page = nullptr;
    std::vector<QLineEdit*> m_fields;  // equation by equation, each ending with its constant
    QPushButton* m_solveButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QComboBox* m_method = nullptr;
    NoticeLabel* m_error = nullptr;
    NoticeLabel* m_status = nullptr;
    PageZoom* m_zoom = nullptr;
    WrappedText* m_answer = nullptr;
    StepsView* m_steps = nullptr;
    std::vector<std::pair<QWidget*, FontRole>> m_scaledParts;
    // The parts read, which the zoom scales, each by its scale to the window's font.
    std::vector<std::pair<QWidget*, qreal>> m_readParts;
    std::vector<QWidget*> m_formParts;  // what folds after solving
    FoldedSystemButton* m_folded = nullptr;
    QString m_plainText;  // what "Copiar" copies
    QString m_stepsText;  // the steps alone, as Ctrl+Shift+C copies them
    bool m_keptOnClose = false;
    std::optional<PageContent> m_solved;
    std::vector<QAction*> m_pageActions;     // print and PDF
    std::vector<QAction*> m_pictureActions;  // the picture copied and saved
};

}  // namespace companion_window
