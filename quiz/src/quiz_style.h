// The quiz's style: Fusion, which draws the same thin frames on every desktop, with the menu bar's
// extension arrow read as PNG by name. Fusion would read that arrow by guessing its format, which
// loads every image plug-in to look at the file first, for a button the quiz's menu bar never
// shows.
#pragma once

#include <QProxyStyle>

namespace quiz {

class QuizStyle : public QProxyStyle {
public:
    QuizStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace quiz
