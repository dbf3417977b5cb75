// The title every box of the quiz bears, from the running program's path: the file name without
// its directory (cut at the last '/' or '\'), without everything from its first full stop on, and
// with every character after the first in lower case. "C:\QUIZ\QUIZMARA.EXE" gives "Quizmara".
#pragma once

#include <QString>

namespace ui {

QString ApplicationTitle(const QString& programPath);

}  // namespace ui
