/*
 * Gives the rectangle that the bar's own style draws for one part of a scroll bar. It fills a
 * slider style option from the bar's range, position, steps, orientation and direction, then asks
 * the style for that part.
 */
#include "scroll_bar_parts.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace velnorit::testing {

QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    option.subControls = QStyle::SC_All;
    // The style's rectangle is clipped to the bar, so a part lying outside it comes back smaller
    // or empty.
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).intersected(bar.rect());
}

} // namespace velnorit::testing
