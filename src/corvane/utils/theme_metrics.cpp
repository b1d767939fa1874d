#include "corvane/utils/theme_metrics.h"

#include <QApplication>
#include <QFontInfo>

namespace corvane {

int ThemeMetrics::designed(Metric metric) {
    switch (metric) {
    case Metric::FieldHeight:
        return 45;
    case Metric::CompactFieldHeight:
        return 38;
    case Metric::MobileFieldHeight:
        return 54;
    case Metric::FieldRadius:
        return 10;
    case Metric::DropdownGap:
        return 4;
    case Metric::DropdownMinRoomBelow:
        return 200;
    case Metric::DropdownMaxHeight:
        return 250;
    case Metric::DropdownHeader:
        return 44;
    case Metric::DropdownRow:
        return 48;
    case Metric::DropdownRadius:
        return 16;
    case Metric::ButtonHeight:
        return 54;
    case Metric::ButtonRadius:
        return 12;
    case Metric::ButtonPadding:
        return 16;
    case Metric::DialogButtonHeight:
        return 48;
    case Metric::DialogButtonRadius:
        return 12;
    case Metric::SmallButtonHeight:
        return 36;
    case Metric::IconButtonSize:
        return 38;
    case Metric::AppBarHeight:
        return 56;
    case Metric::SearchFieldHeight:
        return 38;
    case Metric::SwitchWidth:
        return 42;
    case Metric::SwitchHeight:
        return 24;
    case Metric::RadioSize:
        return 18;
    case Metric::SegmentHeight:
        return 40;
    case Metric::FocusRingWidth:
        return 2;
    }
    return 0;
}

qreal ThemeMetrics::scale() {
    if (QCoreApplication::instance() == nullptr) {
        return 1.0;
    }
    // A font given in pixels is drawn at that size, so its size is read without loading a
    // font file (a font engine costs a font lookup at every start); only a size in points is
    // resolved by the font engine.
    const QFont font = QApplication::font();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return qMax<qreal>(1.0, static_cast<qreal>(pixels) / baseFontPixels);
}

int ThemeMetrics::px(qreal designedPixels) {
    return qRound(designedPixels * scale());
}

int ThemeMetrics::get(Metric metric) {
    return px(designed(metric));
}

} // namespace corvane
