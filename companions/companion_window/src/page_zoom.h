// The window's zoom, for a class that reads the page on a projector: Ctrl with plus, minus and 0,
// and Ctrl with the wheel over the page, step through the levels a browser offers, from half to
// three times the window's own size, and back to it. The window scales what is read by the
// factor: the answer, the steps' sentences and mathematics.
#pragma once

#include <QObject>
#include <cstddef>
#include <functional>

class QWidget;

namespace companion_window {

class PageZoom : public QObject {
public:
    // The shortcuts work anywhere in `window`, and the wheel over `page`. `zoomed` is called at
    // each new level.
    PageZoom(QWidget* window, QWidget* page, std::function<void()> zoomed);

    // 1 at the window's own size.
    qreal factor() const;
    // The level nearest `factor`, as when a kept zoom is restored.
    void setFactor(qreal factor);
    void zoomIn();
    void zoomOut();
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLevel(std::size_t level);

    std::function<void()> m_zoomed;
    std::size_t m_level;
    int m_wheelAngle = 0;  // turned with Ctrl and not yet a whole step
};

}  // namespace companion_window
