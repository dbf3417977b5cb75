// TForm1, the quiz's one window: the eight problems of the problem set with their answer fields
// and "Verifica" buttons under a heading, and the "Programas" menu, all built from Form1Design.
//
// Each button's handler reads its problem's fields in reading order, has CheckProblem judge them
// and shows each verdict in its own box. A conversion error passes out of the handler to
// runShowingErrors, which shows it; the typed texts stay as they were either way.
#pragma once

#include <QMainWindow>
#include <string_view>

namespace checking {
struct Problem;
}

namespace quiz {

struct Component;

// The design's font, Liberation Sans, at a size in pixels.
QFont designFont(int pixelSize);

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Bivalo1Click();
    void Trivalo1Click();

private:
    void buildComponents();
    void addComponent(QWidget* client, const Component& component);
    void addMenu(const Component& component);
    void describeForScreenReaders(const checking::Problem& problem);
    void runHandler(void (TForm1::*handler)());
    void checkProblem(int number);
    template <typename Widget>
    Widget* component(std::string_view name) const;
};

}  // namespace quiz
