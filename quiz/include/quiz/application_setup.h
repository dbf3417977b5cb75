// The application object's part of the start, before Form1 is created: the title every box bears
// (from the running program's file name), the icon from the "MAINICON" resource, the style, the
// design font it carries, once the font configuration has loaded, and the text cursor's rest when
// the student is idle.
#pragma once

#include <QIcon>
#include <array>

class QApplication;

namespace desktop {
class FontConfigurationLoad;
}  // namespace desktop

namespace quiz {

// The command line the application object is given: the program's name alone. The quiz reads no
// command line, so Qt's own options (-reverse, -qwindowtitle, -style, ...) cannot change it.
// Lives as long as the application object, which keeps referring to it.
struct ProgramNameOnly {
    ProgramNameOnly(int programArgc, char* programArgv[])
        : argc(programArgc > 0 ? 1 : 0), argv{argc > 0 ? programArgv[0] : nullptr, nullptr} {}

    int argc;
    std::array<char*, 2> argv;
};

void setUpApplication(QApplication& application, desktop::FontConfigurationLoad& fontConfiguration);

QIcon mainIcon();

}  // namespace quiz
