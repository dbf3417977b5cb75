// The window's zoom, for a class that reads the page on a projector: Ctrl with plus, minus and 0,
// and Ctrl with the wheel over the page, step through the levels a browser offers, from half to
// three times the window's own size, and back to it. The window's font is scaled, which every
// part follows: the equations, the answer, the steps' sentences and mathematics.
#pragma once

#include <QFont>
#include <QObject>
#include <cstddef>
#include <functional>

class QWidget;

namespace companion_window {

class PageZoom : public QObject {
public:
    // The shortcuts work anywhere in `window`, and the wheel over `page`. `setFont` gives the
    // window the font of each level, the one it inherits at its own size.
    PageZoom(QWidget* window, QWidget* page, std::function<void(const QFont&)> setFont);

    // 1 at the window's own size.
    qreal factor() const;
    void zoomIn();
    void zoomOut();
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLevel(std::size_t level);

    QWidget* m_window;
    std::function<void(const QFont&)> m_setFont;
    std::size_t m_level;
    // The window's font at its own size, and whether it was the window's own or inherited.
    QFont m_ownFont;
    bool m_fontWasSet = false;
    int m_wheelAngle = 0;  // turned with Ctrl and not yet a whole step
};

}  // namespace companion_window
