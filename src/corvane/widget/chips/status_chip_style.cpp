/*
 * Scales designed sizes with the application font: px and font both multiply by scale.
 */
#include "corvane/widget/chips/status_chip_style.h"

#include "corvane/utils/app_text_style.h"

#include <QApplication>
#include <QFontInfo>

namespace corvane {

namespace {
constexpr qreal kBodyFontPixels = 14;
}

qreal StatusChipStyle::scale() {
    // QFontInfo gives pixels even for a font set in points. A 21 px font gives 21 / 14 = 1.5; a 10
    // px font stays at 1.
    const int pixels = QFontInfo(QApplication::font()).pixelSize();
    return qMax<qreal>(1.0, pixels / kBodyFontPixels);
}

int StatusChipStyle::px(qreal designed) {
    return qRound(designed * scale());
}

QFont StatusChipStyle::font(int weight, qreal designedSize) {
    return getAppTextStyle(AppColors::blackText, weight, designedSize * scale()).font;
}

QColor StatusChipStyle::withOpacity(const QColor& color, qreal opacity) {
    QColor faded = color;
    faded.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return faded;
}

} // namespace corvane
