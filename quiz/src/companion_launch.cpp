/*
 * Starts a companion program by building its file name, resolving that to an absolute path and
 * launching it. The quiz's own directory is searched before PATH, so a copy beside the quiz wins.
 */
#include "quiz/companion_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <array>
#include <string_view>

#include "desktop/program_files.h"
#include "desktop/qt_text.h"

namespace quiz {
namespace {

// In the order of the Companion values.
constexpr std::array<std::string_view, 2> CompanionBaseNames{"bivalo", "trivalo"};

}  // namespace

QString companionFileName(Companion companion) {
    // The enum value is the array index, so a new Companion needs its name at the same position.
    return desktop::toQString(CompanionBaseNames[static_cast<std::size_t>(companion)]) +
           desktop::toQString(desktop::programFileSuffix());
}

QString resolveProgram(const QString& fileName, const QString& quizDirectory,
                       const QString& searchPath) {
    const QStringList directories =
        QStringList{quizDirectory} + searchPath.split(QDir::listSeparator());
    for (const QString& directory : directories) {
        // Empty PATH entries count as relative too; without this skip, the working directory would
        // decide which program is found.
        if (QDir::isRelativePath(directory)) {
            continue;
        }
        const QFileInfo candidate(QDir(directory).filePath(fileName));
        if (candidate.isFile() && candidate.isExecutable()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

void startCompanion(Companion companion) {
    const QString program =
        resolveProgram(companionFileName(companion), QCoreApplication::applicationDirPath(),
                       qEnvironmentVariable("PATH"));
    if (!program.isEmpty()) {
        // Detached, so the companion keeps running after the quiz closes.
        QProcess::startDetached(program, {});
    }
}

}  // namespace quiz
