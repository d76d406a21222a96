#pragma once
// A widget that records what it is asked to paint, for tests that a change
// repaints only the pixels it touches.
#include <QPaintEvent>
#include <QRegion>

namespace velnorit::testing {

template <class Widget>
class PaintRecording : public Widget {
public:
    using Widget::Widget;
    QRegion painted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        ++paints;
        Widget::paintEvent(event);
    }
};

} // namespace velnorit::testing
