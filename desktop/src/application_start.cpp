#include "desktop/application_start.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace desktop {
namespace {

// A message the toolkit gave while the application object was being built, kept with copies of
// its context's texts: they are handed on only once it is known that the start succeeded.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Set only while the application object is being built, on the main thread.
struct StartState {
    std::string sentence;
    std::vector<HeldMessage> held;
};
StartState* Starting = nullptr;

std::string Copy(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

// The toolkit's one fatal message while the application object is built is that no platform
// could be opened; after it the toolkit would abort, so the program ends here instead.
void holdOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(Starting->sentence.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Starting->held.push_back(HeldMessage{type, Copy(context.file), context.line,
                                         Copy(context.function), Copy(context.category), text});
}

// Through whatever handler is installed by then, the toolkit's default included.
void handOn(const std::vector<HeldMessage>& held) {
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

// Names the program and ends the line.
std::string noDesktopSentence(std::string_view programName) {
    return "O " + std::string(programName) +
           " precisa de uma área de trabalho gráfica, e nenhuma pôde ser alcançada.\n";
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char* argv[],
                                               std::string_view programName) {
    StartState state{noDesktopSentence(programName), {}};
    Starting = &state;
    const QtMessageHandler previous = qInstallMessageHandler(holdOrExplain);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    Starting = nullptr;
    handOn(state.held);
    return application;
}

}  // namespace desktop
