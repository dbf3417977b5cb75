#include "quiz/error_display.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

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

QString errorBoxText(std::string_view message) {
    QString text = desktop::toQString(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        text.append(QLatin1Char('.'));
    }
    return shortened(text);
}

}  // namespace quiz
