// The window of bivalo (two unknowns) and trivalo (three): the system laid out as on paper, one
// row per equation ("[ ] x + [ ] y = [ ]"), the buttons "Resolver" and "Limpar", the answer and
// the steps. It passes the fields' texts to the linear library and shows the texts it gets
// back; it does no arithmetic. A field that does not read is marked, focused and explained,
// and then nothing is solved.
//
// Object names, for tests: "Equation<i>X", "Equation<i>Y", "Equation<i>Z", "Equation<i>Constant"
// (i from 1), "SolveButton", "ClearButton", "ErrorLabel", "AnswerLabel", "StepsView".
// A marked field has the property "invalid" set to true.
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

class QFont;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace companions {

// "Bivalo" or "Trivalo", the window's title; throws std::invalid_argument unless `unknowns` is 2
// or 3.
const char* ProgramTitle(std::size_t unknowns);

class SystemWindow : public QWidget {
public:
    // Throws std::invalid_argument unless `unknowns` is 2 or 3.
    explicit SystemWindow(std::size_t unknowns, QWidget* parent = nullptr);

private:
    QGridLayout* createEquationRows();
    QLineEdit* createField(std::size_t equation, std::size_t column, const QFont& equationFont);
    QLayout* createButtons();
    void createResultArea();
    void solve();
    void clear();
    // An empty `problem` clears the mark.
    void markField(QLineEdit* field, const QString& problem);

    std::size_t m_unknowns;
    std::vector<QLineEdit*> m_fields;  // equation by equation, each ending with its constant
    QPushButton* m_solveButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_answer = nullptr;
    QPlainTextEdit* m_steps = nullptr;
};

}  // namespace companions
