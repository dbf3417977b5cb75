// Starting the companion programs of the "Programas" menu.
//
// companionFileName gives a companion's file name on this desktop ("bivalo", or "bivalo.exe" on
// Windows).
//
// resolveProgram looks for fileName in quizDirectory, then in each directory of searchPath
// (separated by QDir::listSeparator()), and returns the absolute path of the first executable file
// of that name, or an empty string. It never looks in the current directory: relative entries,
// the empty one included, are skipped, so a file planted where the quiz is started from cannot run
// in the companion's place.
//
// startCompanion resolves the companion beside the running quiz or on PATH and starts it detached,
// with no arguments and no shell, then returns at once. One that cannot be found or started is
// left alone: nothing is shown.
#pragma once

#include <QString>

namespace quiz {

enum class Companion {
    Bivalo,   // systems of two linear equations
    Trivalo,  // systems of three
};

QString companionFileName(Companion companion);

QString resolveProgram(const QString& fileName, const QString& quizDirectory,
                       const QString& searchPath);

void startCompanion(Companion companion);

}  // namespace quiz
