/*
 * Runs event handlers and shows an AnswerError they throw in a modal box, with its text prepared
 * by ErrorBoxText.
 */
#include "window/error_display.h"

#include "window/text.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ui {

void RunShowingErrors(QWidget* parent, const std::function<void()>& handler)
{
    try {
        // Exceptions of other types pass on to the caller.
        handler();
    } catch (const checking::AnswerError& error) {
        ShowErrorBox(parent, error);
    }
}

void ShowErrorBox(QWidget* parent, const checking::AnswerError& error)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    ErrorBoxText(error.what()), QMessageBox::Ok, parent);
    // The message quotes what the student typed, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString ErrorBoxText(std::string_view message)
{
    QString text = ToQString(message);
    // A last byte of "x" or "?" gains a stop; ".", "!" and ")" do not. Unsigned, bytes above 127
    // also count as greater.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text.append(QLatin1Char('.'));
    }
    return text;
}

}  // namespace ui
