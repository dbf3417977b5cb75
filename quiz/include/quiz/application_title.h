// The title every box of the quiz bears, from the running program's path: the file name without
// its directory (cut at the last of separators, the platform's by default), without
// everything from its first full stop on, and with every character after the first in lower case.
// "C:\QUIZ\QUIZMARA.EXE" gives "Quizmara" on Windows; "/opt/Quiz\Mara" gives "Quiz\mara" on Linux.
#pragma once

#include <QString>
#include <string_view>

#include "desktop/program_files.h"

namespace quiz {

QString ApplicationTitle(const QString& programPath,
                         std::u16string_view separators = desktop::directorySeparators());

}  // namespace quiz
