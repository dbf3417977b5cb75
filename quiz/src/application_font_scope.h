// Makes a font the application's own for as long as it lives, then gives the application its
// font back. Widgets lay out text in the application's font before their own font reaches them
// (a line edit lays out its empty text while it is constructed), which loads a face the window
// never shows unless that font is the window's too.
#pragma once

#include <QFont>

namespace quiz {

class ApplicationFontScope {
public:
    explicit ApplicationFontScope(const QFont& font);
    ~ApplicationFontScope();
    ApplicationFontScope(const ApplicationFontScope&) = delete;
    ApplicationFontScope& operator=(const ApplicationFontScope&) = delete;

private:
    QFont m_saved;
};

}  // namespace quiz
