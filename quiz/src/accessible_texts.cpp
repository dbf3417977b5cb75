/*
 * Builds Portuguese phrases from a checking::Problem for assistive technology. Names combine the
 * problem's number with a caption or position, while descriptions pass through line joining and
 * then a fixed series of pattern edits. The functions only read the problem and return new
 * strings.
 */
#include "accessible_texts.h"

#include <QRegularExpression>

#include "desktop/qt_text.h"

namespace quiz {

// `slot` counts from zero and must be below problem.slots.size(), since nothing checks it here;
// slot 1 without a caption is spoken as "resposta 2".
QString fieldAccessibleName(const checking::Problem& problem, std::size_t slot) {
    const std::string_view caption = problem.slots[slot].caption.caption;
    QString field;
    if (!caption.empty()) {
        field = desktop::toQString(caption);
    } else if (problem.slots.size() == 1) {
        field = QStringLiteral("resposta");
    } else {
        field = QStringLiteral("resposta %1").arg(slot + 1);
    }
    // The caption goes in last, so a "%1" within it would not be taken for a placeholder.
    return QStringLiteral("Questão %1, %2").arg(problem.number).arg(field);
}

namespace {

// The lines as one text, a word hyphenated at a line's end joined again.
QString joinedLines(const checking::Problem& problem) {
    QString text;
    for (const checking::LabelText& line : problem.textLines) {
        const QString caption = desktop::toQString(line.caption).trimmed();
        // Only a letter next joins the halves: "10-" before "20" keeps its hyphen and gains a
        // space.
        if (text.endsWith(QLatin1Char('-')) && !caption.isEmpty() && caption.front().isLetter()) {
            text.chop(1);
        } else if (!text.isEmpty()) {
            text.append(QLatin1Char(' '));
        }
        text.append(caption);
    }
    return text;
}

// Unicode properties let \w match accented letters, so hyphens beside them are found too.
QRegularExpression pattern(const char* expression) {
    return QRegularExpression(QString::fromUtf8(expression),
                              QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

QString spokenQuestion(const checking::Problem& problem) {
    static const QRegularExpression leadingNumber = pattern(R"(^\d+\)\s*)");
    static const QRegularExpression wordHyphen = pattern(R"((?<=\w)-(?=\w))");
    static const QRegularExpression thousandsSpace = pattern(R"((?<=\d) (?=\d{3}(?!\d)))");
    static const QRegularExpression currencyBeforeDigit = pattern(R"(R\$(?=\d))");
    static const QRegularExpression spaces = pattern(R"(\s+)");
    QString text = joinedLines(problem);
    text.remove(leadingNumber);
    text.replace(wordHyphen, QStringLiteral(" "));
    text.remove(thousandsSpace);
    text.replace(currencyBeforeDigit, QStringLiteral("R$ "));
    // Also collapses the extra space joinedLines leaves for an empty line.
    text.replace(spaces, QStringLiteral(" "));
    return text.trimmed();
}

QString fieldAccessibleDescription(const checking::Problem& problem) {
    return spokenQuestion(problem);
}

QString buttonAccessibleName(const checking::Problem& problem) {
    return QStringLiteral("Verifica a questão %1").arg(problem.number);
}

}  // namespace quiz
