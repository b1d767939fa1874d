/*
 * Turns presses, drags, keys and calls into a value in tenths of a level and reports the whole
 * level. Value changes meet in the valueChanged handler, which calls report() unless setLevel() is
 * the one writing. While locked, the input handlers call onLocked_ and return before the value can
 * move.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/fuel_level_slider.h"
#include "corvane/utils/theme_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

namespace corvane {

FuelLevelSlider::FuelLevelSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("fuelLevelSlider"));
    setAccessibleName(QStringLiteral("Fuel Level"));
    // Tenths: 0 to 1000 for levels 0 to 100, so an arrow key moves one level and a page key ten.
    setRange(0, 100 * kSteps);
    setSingleStep(kSteps);
    setPageStep(10 * kSteps);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(themed(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: @gray200; border-radius: 2px; }"
        "QSlider::sub-page:horizontal { height: 4px; background: @black; border-radius: 2px; }"
        "QSlider::add-page:horizontal { height: 4px; background: @gray200; border-radius: 2px; }"
        "QSlider::handle:horizontal { background: @black; width: 16px; height: 16px;"
        " margin: -6px 0; border-radius: 8px; }"
        "QSlider::handle:horizontal:hover { border: 5px solid @blackA26; margin: -11px "
        "-5px; "
        " border-radius: 13px; }")));
    connect(this, &QSlider::valueChanged, this, [this](int tenths) {
        if (!syncing_)
            report(tenths);
    });
}

// The flag silences the handler while the form writes the value, so showing a stored level is not
// reported back as a user's change.
void FuelLevelSlider::setLevel(int level) {
    syncing_ = true;
    setValue(qBound(0, level, 100) * kSteps);
    syncing_ = false;
}

void FuelLevelSlider::moveTo(double level) {
    if (!isEnabled())
        return;
    if (locked_) {
        if (onLocked_)
            onLocked_();
        return;
    }
    // 62.64 becomes 626 tenths, reported as 63. An unchanged value emits no signal and so no
    // report.
    setValue(int(std::lround(qBound(0.0, level, 100.0) * kSteps)));
}

void FuelLevelSlider::report(int tenths) {
    if (onChanged_)
        onChanged_(roundedLevel(tenths));
}

void FuelLevelSlider::mousePressEvent(QMouseEvent* event) {
    if (locked_) {
        event->accept();
        if (onLocked_)
            onLocked_();
        return;
    }
    // A press off the thumb moves it there at once (and a drag goes on from there).
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint())) {
            // The style counts from the thumb's left edge, so half its width is taken off to
            // centre it under the pointer. With a width of 216 and a thumb of 16, a press at 108
            // gives 100 of 200, or 500 tenths.
            const int x = event->position().toPoint().x() - handle.width() / 2;
            setValue(
                QStyle::sliderValueFromPosition(minimum(), maximum(), x, width() - handle.width()));
        }
    }
    QSlider::mousePressEvent(event);
}

void FuelLevelSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Keys that move the value are swallowed; others, such as Tab, still reach the base class.
        if (locked_) {
            event->accept();
            if (onLocked_)
                onLocked_();
            return;
        }
        break;
    default:
        break;
    }
    QSlider::keyPressEvent(event);
}

} // namespace corvane
