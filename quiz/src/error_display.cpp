#include "quiz/error_display.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include "accessible_texts.h"
#include "checking/problem_set.h"
#include "desktop/qt_text.h"
#include "form_zoom.h"

namespace quiz {

void runShowingErrors(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const checking::AnswerError& error) {
        ShowErrorBox(parent, error);
    }
}

void ShowErrorBox(QWidget* parent, const checking::AnswerError& error) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    errorBoxText(error.message()), QMessageBox::Ok, parent);
    // The message quotes what the student typed, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    // The standard box's OK is a plain caption; some desktop themes would add a check mark.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    zoomFonts(box, zoomFactorOf(parent));
    // Orca reads the box's labels by their accessible names: the student hears Portuguese that
    // names the field, while the English message stays on screen.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(errorSpokenText(error));
    }
    box.exec();
}

namespace {

// A box quoting a pasted megabyte would freeze the window for seconds while it lays the text
// out, and grow taller than the screen; beyond this many UTF-16 units at each end, the middle of
// the text gives way to an ellipsis.
constexpr qsizetype ShownAtEachEnd = 100;

QString shortened(const QString& text) {
    if (text.size() <= 2 * ShownAtEachEnd) {
        return text;
    }
    qsizetype head = ShownAtEachEnd;
    qsizetype tail = ShownAtEachEnd;
    // Never split a character written as a surrogate pair.
    if (text.at(head - 1).isHighSurrogate()) {
        --head;
    }
    if (text.at(text.size() - tail).isLowSurrogate()) {
        --tail;
    }
    return text.first(head) + QChar(0x2026) + text.last(tail);
}

}  // namespace

QString errorSpokenText(const checking::AnswerError& error) {
    QString reason;
    if (const auto* convert = dynamic_cast<const checking::EConvertError*>(&error)) {
        const QString text = shortened(desktop::toQString(convert->text()));
        const bool decimal = convert->expected() == checking::EConvertError::Expected::Decimal;
        reason = text.isEmpty() ? QStringLiteral("O campo está vazio.")
                                : QStringLiteral("O texto %1 não é um número %2.")
                                      .arg(text, decimal ? QStringLiteral("decimal")
                                                         : QStringLiteral("inteiro"));
    } else if (dynamic_cast<const checking::EOverflow*>(&error) != nullptr) {
        reason = QStringLiteral("O número é grande demais.");
    } else {
        reason = errorBoxText(error.message());
    }
    const std::optional<checking::AnswerSource>& source = error.source();
    if (!source) {
        return reason;
    }
    const checking::Problem& problem =
        checking::ProblemSet.at(static_cast<std::size_t>(source->problem - 1));
    return fieldAccessibleName(problem, source->field) + QStringLiteral(". ") + reason;
}

QString errorBoxText(std::string_view message) {
    QString text = desktop::toQString(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text.append(QLatin1Char('.'));
    }
    return shortened(text);
}

}  // namespace quiz
