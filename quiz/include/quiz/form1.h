// TForm1, the quiz's one window: the eight problems of the problem set with their answer fields
// and "Verifica" buttons under a heading, and the "Programas" menu, all built from Form1Design.
//
// Each button's handler reads its problem's fields in reading order, has CheckProblem judge them
// and shows each verdict in its own box. A conversion error passes out of the handler to
// runShowingErrors, which shows it; the typed texts stay as they were either way.
//
// The student may zoom the whole form, its fonts and places together (form_zoom.h gives the steps
// and the keys); the boxes it opens follow. The design is the form at 100 %.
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

    // In percent of the design: one of ZoomSteps.
    int zoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int percent);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildComponents();
    void addComponent(QWidget* client, const Component& component);
    void addMenu(const Component& component);
    void describeForScreenReaders(const checking::Problem& problem);
    void runHandler(void (TForm1::*handler)());
    void checkProblem(int number);
    void placeZoomed(const Component& component, qreal factor);
    void keepFocusInView();
    template <typename Widget>
    Widget* component(std::string_view name) const;

    int m_zoomPercent = 100;
    // Added with the first key that could be one of them, long after the first frame.
    bool m_zoomKeysAdded = false;
    int m_wheelTurned = 0;
};

}  // namespace quiz
