// The application object's part of the start, before Form1 is created: the title every box bears
// (from the running program's file name), the icon from the "MAINICON" resource, the style, the
// design font it carries, once the font configuration has loaded, and the text cursor's rest when
// the student is idle.
#pragma once

#include <QIcon>

class QApplication;

namespace ui {

class FontConfigurationLoad;

void SetUpApplication(QApplication& application, FontConfigurationLoad& fontConfiguration);

QIcon MainIcon();

}  // namespace ui
