/*
 * Picks a field's colours from its state flags; both pickers test error before valid, so a field
 * flagged as both shows the error colour.
 */
#include "corvane/widget/field_look.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"

namespace corvane::field_look {

QColor stateColor(bool error, bool valid, bool focused) {
    if (error)
        return errorColor();
    if (valid)
        return validColor();
    if (focused)
        return ThemeColors::accent();
    return idleLabel();
}

QColor hintColor(bool error, bool valid, const QColor& idle) {
    if (error)
        return withOpacity(errorColor(), 0.5);
    if (valid)
        return withOpacity(validColor(), 0.5);
    return idle;
}

// Replaces the alpha instead of scaling it: a colour at 0.3 asked for 0.5 ends at 0.5.
QColor withOpacity(QColor color, qreal opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

} // namespace corvane::field_look
